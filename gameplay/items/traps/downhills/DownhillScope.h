/*
 * Wires up the dependency scope of a downhill: the registrations common to traps, then an
 * installer that adds the downhill factory and the score helper as singletons.
 */
#pragma once

#include "app/scores/CanShowScoreImpl.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/traps/TrapScope.h"
#include "gameplay/items/traps/downhills/path_items/DownhillFactory.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Downhills::Installations {

class DownhillInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // The helper is registered beside the factory because the factory's Inject list asks for
        // an ICanShowScoreImpl.
        registrar.RegisterSingleton<PathItems::DownhillFactory>()
            .RegisterSingleton<Application::Scores::CanShowScoreImpl>();
    }
};

class DownhillScope : public Traps::Installations::TrapScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Keeps the common trap installers, which this override would otherwise cut off.
        TrapScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<DownhillInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Downhills::Installations
