/*
 * Tracks a player's clip, preparation and playing state, logging each command before or after it
 * takes effect. Prepare notes the frame and lists the player with VideoPlayback, whose late phase
 * calls PrepareIfDue until it returns true.
 */
#include "platform/ui/VideoPlayer.h"

#include <utility>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/VideoPlayback.h"

namespace Kavu::Platform::UI {

namespace {

std::string ClipName(const std::shared_ptr<const VideoClip>& clip) {
    return clip ? clip->name : std::string();
}

void RecordVideo(const VideoPlayer& player, std::string verb) {
    Engine::HeadlessEngine::Current().Record("object", player.SceneObject().Path(), std::move(verb),
                                             {{"clip", ClipName(player.Clip())}});
}

}  // namespace

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
    _clip = std::move(clip);
    _preparing = false;
    _prepared = false;
    RecordVideo(*this, "VideoClip");
}

void VideoPlayer::Prepare() {
    RecordVideo(*this, "VideoPrepare");
    // The command is logged even when there is nothing to do.
    if (!_clip || _prepared) {
        return;
    }
    auto& engine = Engine::HeadlessEngine::Current();
    _preparing = true;
    _prepareFrame = engine.Frame();
    engine.Extension<VideoPlayback>().Preparing(std::dynamic_pointer_cast<VideoPlayer>(shared_from_this()));
}

void VideoPlayer::Play() {
    RecordVideo(*this, "VideoPlay");
    // Does not wait for preparation; without a clip the player is not playing.
    _playing = _clip != nullptr;
}

void VideoPlayer::Stop() {
    RecordVideo(*this, "VideoStop");
    _playing = false;
    _preparing = false;
    _prepared = false;
}

bool VideoPlayer::PrepareIfDue(std::int64_t frame) {
    // SetClip or Stop cancelled the preparation, so true lets the list drop the player.
    if (!_preparing) {
        return true;
    }
    // Prepared in frame 10, the player stays pending in that frame's late phase and finishes in
    // frame 11's.
    if (frame <= _prepareFrame) {
        return false;
    }
    _preparing = false;
    _prepared = true;
    RecordVideo(*this, "VideoPrepared");
    return true;
}

}  // namespace Kavu::Platform::UI
