/*
 * Registers the presenter behind the purchase pages as a singleton, so that its users share one
 * instance; the constructors come from the base class.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "scenes/safe_spaces/menus/upgrades/presenters/UpgradePresenter.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Installations {

class UpgradesInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Presenters::UpgradePresenter>();
    }
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Installations
