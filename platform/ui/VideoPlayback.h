#pragma once

#include <memory>
#include <vector>

#include "platform/engine/PlatformLayers.h"

namespace Kavu::Platform::UI {

class VideoPlayer;

// The late-phase video step: it ends the preparations begun in an earlier frame, in the order they began. The list
// holds only the players preparing, changed when a preparation begins or ends, so an idle frame walks nothing.
class VideoPlayback : public Engine::PlatformLayer {
public:
    // Lists a player that has begun preparing; a player already listed keeps its place.
    void Preparing(const std::shared_ptr<VideoPlayer>& player);

    void RunPhase() override;

private:
    std::vector<std::weak_ptr<VideoPlayer>> _preparing;
};

}  // namespace Kavu::Platform::UI
