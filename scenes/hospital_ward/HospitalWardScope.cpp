/*
 * Puts together the ward's container from three installers. HospitalWardInstaller brings the scene
 * components and the singletons that work on them, while the intro text and the scenario factory
 * come from installers of their own. HospitalWardPresenter is the entry that starts the story once
 * the container is up.
 */
#include "scenes/hospital_ward/HospitalWardScope.h"

#include "gameplay/cameras/CameraPresenter.h"
#include "gameplay/scene/ui/fading/FadingScreenController.h"
#include "gameplay/scene/ui/intro_text/IntroTextInstaller.h"
#include "platform/cameras/CameraBrain.h"
#include "scenes/generated/factories/by_key/CutsceneScenarioFactoryInstaller.h"
#include "scenes/hospital_ward/HospitalWardCameraController.h"
#include "scenes/hospital_ward/HospitalWardCameraPresenter.h"
#include "scenes/hospital_ward/HospitalWardController.h"
#include "scenes/hospital_ward/HospitalWardPresenter.h"
#include "scenes/hospital_ward/HospitalWardSoundController.h"
#include "scenes/hospital_ward/HospitalWardUIController.h"

namespace Kavu::Brask::HospitalWard {

void HospitalWardInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    // CameraBrain is registered as itself; the ward's own controller, UI and sound components are
    // asked for by the interface that each names in its Interfaces list.
    registrar.RegisterControllerAsSelf<Platform::Cameras::CameraBrain>()
        .RegisterController<Gameplay::UI::Fading::FadingScreenController>()
        .RegisterController<HospitalWardCameraController>()
        .RegisterController<HospitalWardController>()
        .RegisterController<HospitalWardUIController>()
        .RegisterController<HospitalWardSoundController>();
}

void HospitalWardInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // HospitalWardCameraPresenter takes an ICameraPresenter of the ward's camera kind, so the
    // generic presenter is registered with that same kind.
    registrar.RegisterSingleton<HospitalWardPresenter>()
        .RegisterSingleton<Gameplay::Cameras::CameraPresenter<HospitalWardCameraKind>>()
        .RegisterSingleton<HospitalWardCameraPresenter>();
}

void HospitalWardScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    registrar.RegisterInstaller<HospitalWardInstaller>()
        .RegisterInstaller<Gameplay::UI::IntroText::Installations::IntroTextInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::CutsceneScenarioFactoryInstaller>();
}

}  // namespace Kavu::Brask::HospitalWard
