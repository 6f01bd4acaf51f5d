/*
 * Assembles the hub's container by naming the installers that fill it, from the visit and its
 * menus to the player, cameras, vending machine, TV set and sounds. A new hub feature joins the
 * scene by adding its installer to this chain.
 */
#include "scenes/safe_spaces/installations/SafeSpaceScope.h"

#include "app/TeleportInstaller.h"
#include "app/scores/SafeSpaceScoreInstaller.h"
#include "app/upgrades/kinds/UpgradeFactoryInstaller.h"
#include "scenes/safe_spaces/audio/sounds/SafeSpaceSoundInstaller.h"
#include "scenes/safe_spaces/cameras/SafeSpaceCameraInstaller.h"
#include "scenes/safe_spaces/installations/SafeSpaceInstaller.h"
#include "scenes/safe_spaces/menus/upgrades/UpgradesInstaller.h"
#include "scenes/safe_spaces/players/SafeSpacePlayerInstaller.h"
#include "scenes/safe_spaces/tv_sets/TvSetInstaller.h"
#include "scenes/safe_spaces/vending_machines/VendingMachineInstaller.h"

namespace Kavu::Brask::SafeSpaces::Installations {

void SafeSpaceScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // The base scope's own installers go in first; without this call the override would replace
    // them instead of adding to them.
    Scope::RegisterInstallers(registrar);
    // Presenters of one installer take types from another: `SafeSpaceInstaller`, for instance,
    // relies on `SafeSpaceCameraInstaller` for the camera presenter.
    registrar.RegisterInstaller<SafeSpaceInstaller>()
        .RegisterInstaller<Application::Scores::SafeSpaceScoreInstaller>()
        .RegisterInstaller<Menus::Upgrades::Installations::UpgradesInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::UpgradeFactoryInstaller>()
        .RegisterInstaller<Players::SafeSpacePlayerInstaller>()
        .RegisterInstaller<Cameras::SafeSpaceCameraInstaller>()
        .RegisterInstaller<VendingMachines::VendingMachineInstaller>()
        .RegisterInstaller<Application::TeleportInstaller>()
        .RegisterInstaller<TvSets::TvSetInstaller>()
        .RegisterInstaller<Audio::Sounds::SafeSpaceSoundInstaller>();
}

}  // namespace Kavu::Brask::SafeSpaces::Installations
