/*
 * Extends the cutscene base with the ward's camera, characters and sounds, and leaves the timeline
 * itself to the derived classes. Those inherit the constructor and reach the collaborators through
 * protected accessors.
 */
#pragma once

#include <memory>

#include "scenes/CutsceneScenario.h"
#include "scenes/hospital_ward/IHospitalWardCameraPresenter.h"
#include "scenes/hospital_ward/IHospitalWardController.h"
#include "scenes/hospital_ward/IHospitalWardSoundController.h"

namespace Kavu::Brask {

// A story scene that also moves the ward's camera, sounds and characters; written once for the two that do.
class WardCutsceneScenario : public CutsceneScenario {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<HospitalWard::IHospitalWardUIController>,
                                      std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController>,
                                      std::shared_ptr<Scenes::Loaders::ISceneLoader>,
                                      std::shared_ptr<HospitalWard::IHospitalWardCameraPresenter>,
                                      std::shared_ptr<HospitalWard::IHospitalWardController>,
                                      std::shared_ptr<HospitalWard::IHospitalWardSoundController>>;

    // The first three arguments go on to the base, the last three stay here. Inject replaces the
    // base's list and repeats its three types first, in the order of these parameters.
    WardCutsceneScenario(std::shared_ptr<HospitalWard::IHospitalWardUIController> uiController,
                         std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController,
                         std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader,
                         std::shared_ptr<HospitalWard::IHospitalWardCameraPresenter> cameraPresenter,
                         std::shared_ptr<HospitalWard::IHospitalWardController> hospitalWardController,
                         std::shared_ptr<HospitalWard::IHospitalWardSoundController> soundController)
        : CutsceneScenario(std::move(uiController), std::move(fadingScreenController), std::move(sceneLoader)),
          _cameraPresenter(std::move(cameraPresenter)),
          _hospitalWardController(std::move(hospitalWardController)),
          _soundController(std::move(soundController)) {}

protected:
    // The accessors check neither for null nor for disposal. A timeline step that resumes from a
    // wait without the scenario's token has to ask IsDisposed first, as the giant's scene does
    // after its camera move.
    HospitalWard::IHospitalWardCameraPresenter& CameraPresenter() const { return *_cameraPresenter; }
    HospitalWard::IHospitalWardController& HospitalWardController() const { return *_hospitalWardController; }
    HospitalWard::IHospitalWardSoundController& SoundController() const { return *_soundController; }

private:
    // Shared ownership keeps the three collaborators alive as long as the scenario, so the
    // references handed out above hold for that time.
    std::shared_ptr<HospitalWard::IHospitalWardCameraPresenter> _cameraPresenter;
    std::shared_ptr<HospitalWard::IHospitalWardController> _hospitalWardController;
    std::shared_ptr<HospitalWard::IHospitalWardSoundController> _soundController;
};

}  // namespace Kavu::Brask
