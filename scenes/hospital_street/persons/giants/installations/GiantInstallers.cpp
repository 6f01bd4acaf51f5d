/*
 * Assembles the container for the giant in layers: the enemy scope first, then what any giant
 * needs, then what the street's giant adds. Scopes list installers, and installers in turn
 * register controllers and singletons, so a service belongs in an installer and an installer in a
 * scope. The giant's state enum binds the generic animator and random value installers to the same
 * animator that the set tables describe.
 */
#include "scenes/hospital_street/persons/giants/installations/GiantInstallers.h"

#include "animation/RandomValuesInstaller.h"
#include "animation/RootMotionAnimatorInstaller.h"
#include "animation_tables/animators/installers/GiantBossAnimatorInstaller.h"
#include "animation_tables/factories/by_key/GiantBossAttackAnimationClipsByStatesFactoryInstaller.h"
#include "core/di/registrars/IKavuControllerRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "gameplay/items/handling/NoAward.h"
#include "persons/PersonPresenter.h"
#include "persons/fightings/CanFightInstaller.h"
#include "persons/fightings/HitPlaceDamageProvider.h"
#include "scenes/generated/factories/by_key/GiantBossItemHandlerFactoryInstaller.h"
#include "scenes/generated/factories/by_key/GiantBossReachedItemGapFactoryInstaller.h"
#include "scenes/generated/factories/by_key/GiantBossTimingActionsFactoryInstaller.h"
#include "scenes/hospital_street/persons/giants/animations/animator_overrides/GiantBossAnimatorControllerProvider.h"
#include "scenes/hospital_street/persons/giants/animations/set_providers/GiantBossAnimatorSetProvider.h"
#include "scenes/hospital_street/persons/giants/animations/set_transitions/installations/GiantBossAnimatorSetTransitionInstaller.h"
#include "scenes/hospital_street/persons/giants/health/GiantBossValues.h"
#include "scenes/hospital_street/persons/giants/path_items/Giant.h"
#include "scenes/hospital_street/persons/giants/sounds/GiantAnimationSoundController.h"
#include "timing/pendulum/providers/bosses/FightingPendulumKindSets.h"
#include "timing/pendulum/providers/bosses/GiantBossFightingPendulumKindProvider.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Installations {

namespace ByKey = Generated::Factories::ByKey;
namespace GiantBars = Gameplay::Timings::Pendulum::Providers::Bosses;
using GiantState = Generated::Enums::Animators::States::GiantBossAnimatorState;

void GiantBaseInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    // The sound component goes through the controller hook and not the singleton one, so it stays
    // apart from the plain services below.
    registrar.RegisterController<Sounds::GiantAnimationSoundController>();
}

void GiantBaseInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // These services are reached through the interfaces they declare: the set provider as the
    // animator set provider for GiantState, the health value as IHealthMaxValue, the damage
    // factory under its two factory interfaces. Replacing one means registering another class that
    // lists the same interfaces.
    registrar.RegisterSingleton<Animations::AnimatorOverrides::GiantBossAnimatorControllerProvider>()
        .RegisterSingleton<Animations::SetProviders::GiantBossAnimatorSetProvider>()
        .RegisterSingleton<Damage::GiantBossDamagePerHitFactory>()
        .RegisterSingleton<Health::GiantBossHealthValue>()
        .RegisterSingleton<GiantBars::GiantBossFightingPendulumKindProvider>()
        .RegisterSingleton<Gameplay::Items::Persons::Fightings::HitPlaceDamageProvider>()
        .RegisterSingleton<Gameplay::Items::Handling::NoAward>()
        .RegisterSingleton<Gameplay::Items::Persons::PersonPresenter>();
}

void GiantInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // These two are kept out of GiantBaseInstaller, so a scope built on GiantBaseScope alone has
    // neither the giant's factory nor these kind sets and must register its own if it needs them.
    registrar.RegisterSingleton<GiantBars::GiantFightingPendulumKindSets>()
        .RegisterSingleton<PathItems::GiantBossFactory>();
}

void GiantBaseScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // The qualified name is needed: a plain RegisterInstallers call would dispatch to this same
    // override and recurse without end. Leaving the call out would drop everything the enemy scope
    // registers.
    EnemyScope::RegisterInstallers(registrar);
    // GiantBaseInstaller and the set table installer are listed separately although both belong to
    // the giant, so the tables can be changed or replaced without touching its other services.
    registrar.RegisterInstaller<ByKey::GiantBossAttackAnimationClipsByStatesFactoryInstaller>()
        .RegisterInstaller<Gameplay::Items::Persons::Fightings::Installations::CanFightInstaller>()
        .RegisterInstaller<Core::Animations::RootMotionAnimatorInstaller<GiantState>>()
        .RegisterInstaller<ByKey::GiantBossReachedItemGapFactoryInstaller>()
        .RegisterInstaller<ByKey::GiantBossItemHandlerFactoryInstaller>()
        .RegisterInstaller<Generated::Animators::Installers::GiantBossAnimatorInstaller>()
        .RegisterInstaller<GiantBaseInstaller>()
        .RegisterInstaller<Animations::SetTransitions::Installations::GiantBossAnimatorSetTransitionInstaller>()
        .RegisterInstaller<ByKey::GiantBossTimingActionsFactoryInstaller>();
}

void GiantScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // Runs the whole chain below it: this call enters GiantBaseScope, which first enters
    // EnemyScope, so the order is enemy, base giant, street giant. The name is qualified here for
    // the same reason as in the base.
    GiantBaseScope::RegisterInstallers(registrar);
    // The random values are installed for GiantState in this scope and not in the base, so another
    // scope derived from the base chooses for itself whether to have them.
    registrar.RegisterInstaller<GiantInstaller>().RegisterInstaller<Core::Animations::RandomValuesInstaller<GiantState>>();
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Installations
