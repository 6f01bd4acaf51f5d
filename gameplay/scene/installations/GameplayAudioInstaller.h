/*
 * Registers the sound side of an episode scene in two steps, controllers through one registrar and
 * the blow presenter through another. GameplayScope adds this installer after the base and
 * presenter installers. The music controller registered here serves the IAudioController of
 * MusicKind that GameOverPresenter takes in its constructor.
 */
#pragma once

#include "app/audio/music/MusicController.h"
#include "app/audio/sounds/kinds/teleport/TeleportSoundController.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/scene/audio/AtmosphereSoundController.h"
#include "gameplay/scene/audio/FightingSoundController.h"
#include "gameplay/scene/audio/FightingSoundPresenter.h"
#include "gameplay/scene/audio/HoboSoundController.h"
#include "gameplay/scene/audio/PadlockSoundController.h"
#include "gameplay/scene/audio/PainSoundController.h"
#include "gameplay/scene/audio/RunnerSoundController.h"
#include "gameplay/scene/audio/ScorpionSoundController.h"

namespace Kavu::Brask::Gameplay::Installations {

// The sound controllers of an episode scene, each under its IAudioController<T>, and the blow sounds over them.
// The giant's controller belongs to the hospital street's own audio installer.
class GameplayAudioInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        // Each sound kind has its own controller type, so a new kind enum needs both a controller
        // class and another call in this chain. Leaving one out means that consumers of that
        // kind's IAudioController have nothing registered here to receive.
        registrar.RegisterController<Application::Audio::Music::MusicController>()
            .RegisterController<Application::Audio::Sounds::Kinds::Teleport::TeleportSoundController>()
            .RegisterController<Audio::PadlockSoundController>()
            .RegisterController<Audio::FightingSoundController>()
            .RegisterController<Audio::PainSoundController>()
            .RegisterController<Audio::RunnerSoundController>()
            .RegisterController<Audio::ScorpionSoundController>()
            .RegisterController<Audio::HoboSoundController>()
            .RegisterController<Audio::AtmosphereSoundController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // Goes through the singleton registrar, unlike the controllers above, and is the one
        // registration this installer makes there.
        registrar.RegisterSingleton<Audio::FightingSoundPresenter>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Installations
