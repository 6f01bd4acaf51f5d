/*
 * Registers the hospital street's sound classes with the container: eight controllers in one step
 * and the presenter for blow sounds in another. It creates and plays nothing itself; the container
 * builds the objects from these registrations.
 */
#pragma once

#include "app/audio/music/MusicController.h"
#include "app/audio/sounds/kinds/teleport/TeleportSoundController.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuControllerRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "gameplay/scene/audio/AtmosphereSoundController.h"
#include "gameplay/scene/audio/FightingSoundController.h"
#include "gameplay/scene/audio/FightingSoundPresenter.h"
#include "gameplay/scene/audio/GiantSoundController.h"
#include "gameplay/scene/audio/PadlockSoundController.h"
#include "gameplay/scene/audio/PainSoundController.h"
#include "gameplay/scene/audio/RunnerSoundController.h"

namespace Kavu::Brask::HospitalStreet::Audio::Installations {

// The street's sound controllers, each under its IAudioController<T>, and the blow sounds over them: the episode
// scenes' set with the giant's controller where they have the scorpion's and the hobos'.
class HospitalStreetAudioInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // Two of the controllers, music and teleport, come from the application's audio and the other
    // six from gameplay audio.
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        namespace GameplayAudio = Gameplay::Audio;
        // Each call returns the registrar, so the eight registrations form one chain. A sound
        // controller left out here is not supplied to the street by this installer.
        registrar.RegisterController<Application::Audio::Music::MusicController>()
            .RegisterController<Application::Audio::Sounds::Kinds::Teleport::TeleportSoundController>()
            .RegisterController<GameplayAudio::PadlockSoundController>()
            .RegisterController<GameplayAudio::FightingSoundController>()
            .RegisterController<GameplayAudio::PainSoundController>()
            .RegisterController<GameplayAudio::RunnerSoundController>()
            .RegisterController<GameplayAudio::GiantSoundController>()
            .RegisterController<GameplayAudio::AtmosphereSoundController>();
    }
    // The presenter goes through the singleton registrar and not the controller one, because it
    // works over the controllers and is not one of them.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Gameplay::Audio::FightingSoundPresenter>();
    }
};

}  // namespace Kavu::Brask::HospitalStreet::Audio::Installations
