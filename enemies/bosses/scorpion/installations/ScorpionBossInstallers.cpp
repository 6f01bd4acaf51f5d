/*
 * Registers what the boss is composed of, split over two installers. The base one covers the scene
 * controllers and the services the boss runs on, while the other adds the factory and the bar kind
 * sets. Installing the base alone therefore leaves the boss without its ScorpionBossFactory
 * registration.
 */
#include "enemies/bosses/scorpion/installations/ScorpionBossInstallers.h"

#include "animation/handlers/addons/PlaySoundOnStateStartAddonExecutor.h"
#include "core/di/registrars/IKavuControllerRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/bosses/scorpion/animations/animator_overrides/ScorpionBossAnimatorControllerProvider.h"
#include "enemies/bosses/scorpion/animations/set_providers/ScorpionBossAnimatorSetProvider.h"
#include "enemies/bosses/scorpion/damage/ScorpionBossDamagePerHitFactory.h"
#include "enemies/bosses/scorpion/health/ScorpionBossHealthValue.h"
#include "enemies/bosses/scorpion/path_items/ScorpionBossFactory.h"
#include "enemies/bosses/scorpion/path_items/TopOfBuildingPositioner.h"
#include "enemies/bosses/scorpion/presenters/ScorpionBossPresenter.h"
#include "enemies/bosses/scorpion/sounds/ScorpionAnimationSoundController.h"
#include "gameplay/items/handling/NoAward.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/ElectricShockEffectController.h"
#include "gameplay/items/traps/electric/effects/controllers/surface/ElectricSurfaceEffectController.h"
#include "gameplay/scene/audio/ScorpionSoundKind.h"
#include "persons/PersonPresenter.h"
#include "persons/fightings/HitPlaceDamageProvider.h"
#include "timing/pendulum/providers/bosses/FightingPendulumKindSets.h"
#include "timing/pendulum/providers/bosses/ScorpionFightingPendulumKindProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Installations {

namespace Effects = Traps::Electric::Effects::Controllers;
namespace Bosses = Gameplay::Timings::Pendulum::Providers::Bosses;

// These three go through the controller registrar and not the singleton one, so a new scene
// component of the boss belongs here, while a plain service belongs in RegisterSingletons.
void ScorpionBossBaseInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    registrar.RegisterController<Effects::Surface::ElectricSurfaceEffectController>()
        .RegisterController<Effects::Shock::ElectricShockEffectController>()
        .RegisterController<Sounds::ScorpionAnimationSoundController>();
}

// Each call returns something the next can be chained on, so a service is added as one more link
// before the semicolon. The sound executor is a template instantiated for ScorpionSoundKind, the
// same type the rage handler's sound add-on uses. If one of the two moved to another sound type,
// they would no longer match, because each instantiation is a type of its own.
void ScorpionBossBaseInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Animations::AnimatorOverrides::ScorpionBossAnimatorControllerProvider>()
        .RegisterSingleton<Presenters::ScorpionBossPresenter>()
        .RegisterSingleton<Animations::SetProviders::ScorpionBossAnimatorSetProvider>()
        .RegisterSingleton<PathItems::TopOfBuildingPositioner>()
        .RegisterSingleton<Damage::ScorpionBossDamagePerHitFactory>()
        .RegisterSingleton<Health::ScorpionBossHealthValue>()
        .RegisterSingleton<Bosses::ScorpionFightingPendulumKindProvider>()
        .RegisterSingleton<Fightings::HitPlaceDamageProvider>()
        .RegisterSingleton<Handling::NoAward>()
        .RegisterSingleton<PersonPresenter>()
        .RegisterSingleton<
            Core::Animations::Handlers::Addons::PlaySoundOnStateStartAddonExecutor<Audio::ScorpionSoundKind>>();
}

// The kind sets are registered here, apart from ScorpionFightingPendulumKindProvider in the base
// installer, so different sets can be installed without touching the base.
void ScorpionBossInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<PathItems::ScorpionBossFactory>()
        .RegisterSingleton<Bosses::ScorpionBoFightingPendulumKindSets>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Installations
