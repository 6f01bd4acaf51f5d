/*
 * Assembles the registrations that make up a hobo. Small installers each register a group of
 * singletons, and the scopes list the installers, each scope calling its base first and then
 * adding its own. HoboBaseScope thus extends the enemy's recipe with what hobos share, and
 * HoboScope completes it with the factory and the random values. The animator state type HoboState
 * runs through the templates, so that the positioner, animator and random values work on the same
 * enumeration.
 */
#pragma once

#include "animation/RandomValuesInstaller.h"
#include "animation/RootMotionAnimatorInstaller.h"
#include "animation_tables/animators/installers/HoboAnimatorInstaller.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "animation_tables/factories/by_key/HoboAttackAnimationClipsByStatesFactoryInstaller.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/chasers/ChaserPositioner.h"
#include "enemies/hobos/chasers/HoboChaserImpl.h"
#include "enemies/hobos/installations/HoboFactories.h"
#include "enemies/hobos/path_items/HoboFactory.h"
#include "enemies/hobos/shared/animations/set_providers/HoboEnemyAnimatorSetProvider.h"
#include "enemies/hobos/shared/animations/set_transitions/HoboAnimatorSetTransitionInstaller.h"
#include "enemies/installations/EnemyScope.h"
#include "persons/PersonPresenter.h"
#include "persons/fightings/CanFightInstaller.h"
#include "timing/pendulum/providers/hobos/CounterattackFightingPendulumKindProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Installations {

using HoboState = Generated::Enums::Animators::States::HoboAnimatorState;

// Registers the hobo's presenter and its pendulum kind provider, neither of which depends on the
// kind of hobo, so they sit in the base scope.
class HoboBaseInstaller final : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PersonPresenter>()
            .RegisterSingleton<Gameplay::Timings::Pendulum::Providers::Hobos::CounterattackFightingPendulumKindProvider>();
    }
};

// What the hobo needs to reach the player and to chase it.
class HoboEnemyReachedPlayerInstaller final : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // The positioner is instantiated for HoboState, the same enumeration as
        // HoboChaserImpl::State, which is what lets the chaser receive it through
        // IChaserPositioner<State>.
        registrar.RegisterSingleton<Persons::Chasers::ChaserPositioner<HoboState>>()
            .RegisterSingleton<Chasers::HoboChaserImpl>()
            .RegisterSingleton<Shared::Animations::SetProviders::HoboEnemyAnimatorSetProvider>();
    }
};

// Kept apart from HoboBaseInstaller, so a scope derived from HoboBaseScope does not get
// HoboFactory and can register a factory of its own.
class HoboInstaller final : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PathItems::HoboFactory>();
    }
};

// Every hobo's recipe, after the enemy's.
class HoboBaseScope : public Enemies::Installations::EnemyScope<HoboState> {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // This override replaces the enemy's, so without the explicit call the whole enemy recipe
        // would be lost.
        EnemyScope::RegisterInstallers(registrar);
        // Three of these installers bring the by-key factories for timing actions, item handlers
        // and reached gaps, along with the implementations their tables name.
        registrar.RegisterInstaller<HoboBaseInstaller>()
            .RegisterInstaller<Generated::Factories::ByKey::HoboEnemyTimingActionsFactoryInstaller>()
            .RegisterInstaller<Generated::Factories::ByKey::HoboAttackAnimationClipsByStatesFactoryInstaller>()
            .RegisterInstaller<Fightings::Installations::CanFightInstaller>()
            .RegisterInstaller<Generated::Factories::ByKey::HoboEnemyItemHandlerFactoryInstaller>()
            .RegisterInstaller<Generated::Factories::ByKey::HoboEnemyReachedItemGapFactoryInstaller>()
            .RegisterInstaller<HoboEnemyReachedPlayerInstaller>()
            .RegisterInstaller<Core::Animations::RootMotionAnimatorInstaller<HoboState>>()
            .RegisterInstaller<Generated::Animators::Installers::HoboAnimatorInstaller>()
            .RegisterInstaller<Shared::Animations::SetTransitions::HoboAnimatorSetTransitionInstaller>();
    }
};

// The plain hobo: the base recipe plus HoboFactory and random values for HoboState. A variant that
// needs other ones should derive from HoboBaseScope, not from this class.
class HoboScope : public HoboBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Called first, so the enemy's and the shared hobo installers are listed before the two
        // added here.
        HoboBaseScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<HoboInstaller>().RegisterInstaller<Core::Animations::RandomValuesInstaller<HoboState>>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Installations
