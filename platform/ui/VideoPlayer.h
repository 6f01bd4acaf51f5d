#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace Kavu::Platform::UI {

// A video asset; nothing is decoded here, so a clip is its name.
struct VideoClip {
    std::string name;
};

// Shows one clip at a time. Nothing is drawn: every command is recorded on the `object` channel. A clip must be
// prepared before it plays smoothly: Prepare() makes the player prepared in the late phase of the next frame, so a
// wait that checks IsPrepared() on each update sees it one frame after that.
class VideoPlayer : public Engine::Component {
public:
    // May be empty.
    std::shared_ptr<const VideoClip> Clip() const { return _clip; }
    // A new clip must be prepared anew.
    void SetClip(std::shared_ptr<const VideoClip> clip);

    // Without a clip nothing is prepared. Preparing the clip that is prepared already keeps it prepared.
    void Prepare();
    bool IsPrepared() const { return _prepared; }
    bool IsPlaying() const { return _playing; }
    void Play();
    // Releases the prepared clip, as the engine this stands in for does; the clip stays set.
    void Stop();

private:
    friend class VideoPlayback;

    // The late-phase step: true once the preparation has ended.
    bool PrepareIfDue(std::int64_t frame);

    std::shared_ptr<const VideoClip> _clip;
    bool _preparing = false;
    bool _prepared = false;
    bool _playing = false;
    std::int64_t _prepareFrame = 0;
    // Whether the late-phase step holds this player in its list.
    bool _listed = false;
};

}  // namespace Kavu::Platform::UI
