#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/EnemyImplFactory.h"
#include "enemies/timings/EnemyTimingActionsImpl.h"
#include "gameplay/items/handling/HandlerProcessorImpl.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "persons/health/health/EnemyHealthMaxValueProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Installations {

// What makes a person an enemy: its full starting health, its core's factory, its own item loop and gap awaiter,
// and its reactions by mode.
template <class TAnimatorState>
class EnemyInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.template RegisterSingleton<Health::EnemyHealthMaxValueProvider>()
            .template RegisterSingleton<EnemyImplFactory<TAnimatorState>>()
            .template RegisterSingleton<Handling::HandlerProcessorImpl>()
            .template RegisterSingleton<Gaps::GapAwaiter>()
            .template RegisterSingleton<Timings::EnemyTimingActionsImpl>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Installations
