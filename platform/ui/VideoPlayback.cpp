/*
 * Walks the listed players once per phase, finishing preparations that are due and dropping
 * players that are done, destroyed or gone.
 */
#include "platform/ui/VideoPlayback.h"

#include "platform/engine/HeadlessEngine.h"
#include "platform/ui/VideoPlayer.h"

namespace Kavu::Platform::UI {

void VideoPlayback::Preparing(const std::shared_ptr<VideoPlayer>& player) {
    if (!player->_listed) {
        player->_listed = true;
        _preparing.push_back(player);
    }
}

void VideoPlayback::RunPhase() {
    if (_preparing.empty()) {
        return;
    }
    const auto frame = Engine::HeadlessEngine::Current().Frame();
    for (auto& weak : _preparing) {
        const auto player = weak.lock();
        if (!player) {
            continue;
        }
        if (player->IsDestroyed() || player->PrepareIfDue(frame)) {
            // Cleared together with the list entry, so that a later Prepare can list the player
            // again.
            player->_listed = false;
            weak.reset();
        }
    }
    // Erasing after the loop keeps its iteration valid and the remaining order unchanged.
    std::erase_if(_preparing, [](const auto& weak) { return weak.expired(); });
}

}  // namespace Kavu::Platform::UI
