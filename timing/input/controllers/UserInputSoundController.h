#pragma once

#include <memory>
#include <vector>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/List.h"
#include "timing/input/controllers/IUserInputSoundController.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Controllers {

// On the timing bar's UI, beside its audio source: the result sound of each bar.
class UserInputSoundController : public Core::DI::Components::KavuComponent, public virtual IUserInputSoundController {
public:
    using Interfaces = Platform::DI::List<IUserInputSoundController>;
    using Clip = std::shared_ptr<const Platform::Audio::AudioClip>;

    Clip _badSound;
    Clip _normalSound;
    // The scene must fill it: a perfect tap picks one at random.
    std::vector<Clip> _perfectSounds;

    // A perfect tap plays one of the perfect sounds at random, a normal one the normal sound, a bad one on a shown
    // bar the bad sound and on a hidden bar nothing. A result that comes while the previous one still plays cuts
    // it: that sound's task completes, and this one plays from its start. Faults with KavuException "Invalid
    // timing" (datum "timing") for a value that is no judgement.
    Platform::Async::Task<> PlaySoundAsync(Pendulum::Timings::Timing timing, bool hidePendulum) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> PlayAsync(Clip clip);
    Clip PerfectSound() const;

    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
    // The engine source under _audioSource, read only to know whether a result sound still plays.
    std::shared_ptr<Platform::Audio::AudioSource> _engineSource;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Controllers
