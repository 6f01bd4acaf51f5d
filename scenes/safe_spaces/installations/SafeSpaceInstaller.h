#pragma once

#include "app/audio/music/MusicController.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/scene/ui/fading/FadingScreenController.h"
#include "scenes/safe_spaces/menus/main/controllers/MainMenuController.h"
#include "scenes/safe_spaces/menus/upgrades/UpgradeMenuPresenter.h"
#include "scenes/safe_spaces/menus/upgrades/controllers/details/UpgradeDetailsMenuController.h"
#include "scenes/safe_spaces/menus/upgrades/controllers/list/UpgradeListMenuController.h"

namespace Kavu::Brask::SafeSpaces::Installations {

// The hub's screens and menus. The settings menu, the cutscene presenter, the hub's own presenter and its ad
// presenter join these lists, in their places, with the TV set.
class SafeSpaceInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Application::Audio::Music::MusicController>()
            .RegisterController<Gameplay::UI::Fading::FadingScreenController>()
            .RegisterController<Menus::Main::Controllers::MainMenuController>()
            .RegisterController<Menus::Upgrades::Controllers::List::UpgradeListMenuController>()
            .RegisterController<Menus::Upgrades::Controllers::Details::UpgradeDetailsMenuController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Menus::Upgrades::UpgradeMenuPresenter>();
    }
};

}  // namespace Kavu::Brask::SafeSpaces::Installations
