/*
 * Registers the two presenters only. What GameOverPresenter needs comes from neighbouring
 * installers: its two screens from GameplayBaseInstaller and its music controller from
 * GameplayAudioInstaller.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/scene/GameplayPresenter.h"
#include "gameplay/scene/game_over/GameOverPresenter.h"

namespace Kavu::Brask::Gameplay::Installations {

// The two presenters of an episode.
class GameplayInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<GameplayPresenter>().RegisterSingleton<GameOver::GameOverPresenter>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Installations
