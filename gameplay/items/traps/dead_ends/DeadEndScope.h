/*
 * Wires up the dependency scope of a dead end: the registrations common to traps, then an
 * installer that adds the dead end factory as a singleton.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/traps/TrapScope.h"
#include "gameplay/items/traps/dead_ends/path_items/DeadEndFactory.h"

namespace Kavu::Brask::Gameplay::Items::Traps::DeadEnds::Installations {

class DeadEndInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PathItems::DeadEndFactory>();
    }
};

class DeadEndScope : public Traps::Installations::TrapScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // This override replaces TrapScope's own version, so the base call is what keeps the
        // common trap installers.
        TrapScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<DeadEndInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::DeadEnds::Installations
