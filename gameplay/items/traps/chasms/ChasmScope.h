/*
 * Sets up the container scope of a chasm: a trap's scope extended with the chasm factory, the trap
 * camera presenter and the installer for the camera target.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/traps/TrapScope.h"
#include "gameplay/items/traps/cameras/TrapCameraPresenter.h"
#include "gameplay/items/traps/chasms/path_items/ChasmFactory.h"
#include "persons/CameraLookAtAndFollowInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Chasms::Installations {

class ChasmInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PathItems::ChasmFactory>().RegisterSingleton<Cameras::TrapCameraPresenter>();
    }
};

class ChasmScope : public Traps::Installations::TrapScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Brings in the trap award and the positioning installers, which the override would
        // otherwise leave out.
        TrapScope::RegisterInstallers(registrar);
        // The two installers belong together: the camera presenter registered by the first needs a
        // look-at and follow target injected.
        registrar.RegisterInstaller<ChasmInstaller>().RegisterInstaller<Persons::CameraLookAtAndFollowInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Chasms::Installations
