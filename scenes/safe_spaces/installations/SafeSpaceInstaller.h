/*
 * Registers what a hub visit is run with: controllers for the music, the fade and the menus, and
 * singletons for the presenters above them. `SafeSpacePresenter` is the visit itself; its other
 * collaborators reach it through the interfaces they offer, such as `ICutscenePresenter`. The set
 * is not complete alone: the camera presenter that both it and `CutscenePresenter` take comes from
 * `SafeSpaceCameraInstaller`, so `SafeSpaceScope` lists the two together.
 */
#pragma once

#include "app/ads/presenters/SafeSpaceAdsPresenter.h"
#include "app/audio/music/MusicController.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/scene/ui/fading/FadingScreenController.h"
#include "scenes/safe_spaces/SafeSpacePresenter.h"
#include "scenes/safe_spaces/cutscenes/CutscenePresenter.h"
#include "scenes/safe_spaces/menus/main/controllers/MainMenuController.h"
#include "scenes/safe_spaces/menus/settings/controllers/SettingsMenuController.h"
#include "scenes/safe_spaces/menus/settings/presenters/SettingsMenuPresenter.h"
#include "scenes/safe_spaces/menus/upgrades/UpgradeMenuPresenter.h"
#include "scenes/safe_spaces/menus/upgrades/controllers/details/UpgradeDetailsMenuController.h"
#include "scenes/safe_spaces/menus/upgrades/controllers/list/UpgradeListMenuController.h"

namespace Kavu::Brask::SafeSpaces::Installations {

// The hub's screens and menus, then the presenters of its visit.
class SafeSpaceInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        // The upgrade menu needs two entries, since its list and its details are separate
        // controllers.
        registrar.RegisterController<Application::Audio::Music::MusicController>()
            .RegisterController<Gameplay::UI::Fading::FadingScreenController>()
            .RegisterController<Menus::Main::Controllers::MainMenuController>()
            .RegisterController<Menus::Upgrades::Controllers::List::UpgradeListMenuController>()
            .RegisterController<Menus::Upgrades::Controllers::Details::UpgradeDetailsMenuController>()
            .RegisterController<Menus::Settings::Controllers::SettingsMenuController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // One instance each per scope. For `CutscenePresenter` that is enough, as what must
        // survive a trip to the ward is kept by the scenario provider, not in the presenter.
        registrar.RegisterSingleton<Cutscenes::CutscenePresenter>()
            .RegisterSingleton<SafeSpacePresenter>()
            .RegisterSingleton<Menus::Upgrades::UpgradeMenuPresenter>()
            .RegisterSingleton<Menus::Settings::Presenters::SettingsMenuPresenter>()
            .RegisterSingleton<Application::Ads::Presenters::SafeSpaceAdsPresenter>();
    }
};

}  // namespace Kavu::Brask::SafeSpaces::Installations
