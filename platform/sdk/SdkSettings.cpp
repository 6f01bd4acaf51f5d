/*
 * Looks the settings up as an extension of whichever engine is current.
 */
#include "platform/sdk/SdkSettings.h"

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Sdk {

SdkSettings& SdkSettings::Current() {
    return Engine::HeadlessEngine::Current().Extension<SdkSettings>();
}

}  // namespace Kavu::Platform::Sdk
