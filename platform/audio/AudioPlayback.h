#pragma once

#include <memory>
#include <vector>

#include "platform/engine/PlatformLayers.h"

namespace Kavu::Platform::Audio {

class AudioSource;

// The late-phase audio step: it ends one-shot plays whose clip has run out, in the order they started. The list of
// playing sources is kept from frame to frame, changed only when a play starts or ends.
class AudioPlayback : public Engine::PlatformLayer {
public:
    // Lists a source that has started playing; a source already listed keeps its place.
    void Started(const std::shared_ptr<AudioSource>& source);

    void RunPhase() override;

private:
    std::vector<std::weak_ptr<AudioSource>> _playing;
};

}  // namespace Kavu::Platform::Audio
