#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Kavu::Platform::Audio {

// Plays one clip at a time. Play() and Stop() act at the call; a play without loop ends by itself in the late
// phase of the first frame whose time has reached the clip's length after the play; a looping play stops only
// when told. Every command is recorded on the audio channel.
class AudioSource : public Engine::Component {
public:
    // May be empty.
    std::shared_ptr<const AudioClip> Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    bool IsPlaying() const { return _playing; }
    // Restarts the clip from its beginning when it is playing already; without a clip nothing plays.
    void Play();
    // The clip stays set.
    void Stop();

    // Raised after every change of the clip or of the playing state: Play, Stop, SetClip and a play that ends by
    // itself in the late phase.
    Engine::EventView<> PlaybackChanged() { return Engine::EventView(_playbackChanged); }

    void OnDestroy() override;

private:
    friend class AudioPlayback;

    // The late-phase step: true once the play has ended by itself.
    bool EndIfDue(std::int64_t nowUs);

    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _playing = false;
    std::int64_t _startUs = 0;
    // Whether the late-phase step holds this source in its list.
    bool _listed = false;
    Engine::Event<> _playbackChanged;
};

}  // namespace Kavu::Platform::Audio
