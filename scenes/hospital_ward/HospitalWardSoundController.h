#pragma once

#include <memory>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"
#include "scenes/hospital_ward/IHospitalWardSoundController.h"

namespace Kavu::Brask::HospitalWard {

// Plays on the audio source controller of its own object, taken at its wake; the beep starts with the scene.
class HospitalWardSoundController : public Core::DI::Components::KavuComponent,
                                    public virtual IHospitalWardSoundController {
public:
    using Interfaces = Platform::DI::List<IHospitalWardSoundController>;
    using Clip = std::shared_ptr<const Platform::Audio::AudioClip>;

    // Set by content.
    Clip beepSound;
    Clip helpSound;

    void Stop() override;
    Platform::Async::Task<> HelpAsync() override;

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
};

}  // namespace Kavu::Brask::HospitalWard
