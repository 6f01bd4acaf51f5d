#pragma once

#include <memory>
#include <optional>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "persons/IAnimationSoundController.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

// The base of a person's sound components: it plays on the audio source controller of its own object, taken at
// its wake. Every play stops the source first or leaves the same clip playing, so the source never refuses one;
// disabled, no play does anything.
class AnimationSoundController : public Core::DI::Components::KavuComponent, public virtual IAnimationSoundController {
public:
    using Interfaces = Platform::DI::List<IAnimationSoundController>;
    using Clip = std::shared_ptr<const Platform::Audio::AudioClip>;

    void Stop() override;
    // The component's own flag, on from creation; the engine's switch of the component is another thing.
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }

    // Throws KavuException "Audio source not found" (data "Origin") without an audio source controller.
    void OnWake() override;
    void OnDestroy() override;

    // Leaves `clip` playing when it plays already.
    void ContinueOrStopAndPlay(Clip clip, bool loop);
    void StopAndPlay(Clip clip, bool loop);
    // Completes when the source stops or holds another clip; complete at once while disabled.
    Platform::Async::Task<> StopAndPlayAsync(Clip clip, bool loop);
    void StopAndDisable();
    void Enable();
    // StopAndPlay, except that a call made while a play of this component stops the source (an awaited end
    // resumes inside that stop) waits until that play has started, and then cuts it off: played at once, the
    // source would refuse the play in progress.
    void StopAndPlayAfterCurrentPlay(Clip clip, bool loop);

private:
    Application::Audio::KavuAudioSourceController& AudioSource() const;
    // Runs `play` with the source marked busy, then the play that waited for it.
    template <class F>
    void Playing(F&& play);

    struct DeferredPlay {
        Clip clip;
        bool loop = false;
    };

    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
    bool _enabled = true;
    bool _playing = false;
    std::optional<DeferredPlay> _deferredPlay;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons
