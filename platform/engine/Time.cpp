/*
 * Forwards each time query to whichever engine is current at the moment of the call; nothing is
 * cached here.
 */
#include "platform/engine/Time.h"

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Engine {

float Time::DeltaTime() {
    return HeadlessEngine::Current().DeltaTime();
}

float Time::GameTime() {
    return HeadlessEngine::Current().GameTime();
}

std::int64_t Time::Frame() {
    return HeadlessEngine::Current().Frame();
}

}  // namespace Kavu::Platform::Engine
