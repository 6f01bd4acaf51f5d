/*
 * Lists for the container the concrete classes that make up the player itself, with components
 * going to the controller registrar and services to the singleton registrar. Only types are named:
 * no object is built in these methods and no constructor argument is given, so what each class
 * depends on must be registered where the container can find it.
 */
#include "persons/player/installations/PlayerBaseInstaller.h"

#include "animation/handlers/addons/PlaySoundOnStateStartAddonExecutor.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/ElectricShockEffectController.h"
#include "gameplay/positioning/FallPresenterImpl.h"
#include "gameplay/scene/audio/RunnerSoundKind.h"
#include "persons/fightings/HitPlaceDamageProvider.h"
#include "persons/health/health/PlayerHealthMaxValueProvider.h"
#include "persons/health/hits/CollisionEventController.h"
#include "persons/health/hits/PhysicsCollectionController.h"
#include "persons/player/PlayerDamagePerHitFactory.h"
#include "persons/player/PlayerHealthValue.h"
#include "persons/player/PlayerPositionedHandler.h"
#include "persons/player/PlayerPresenter.h"
#include "persons/player/animations/PlayerAnimationPresenter.h"
#include "persons/player/animations/PlayerAnimatorControllerProvider.h"
#include "persons/player/animations/PlayerGameplayModePresenter.h"
#include "persons/player/effects/PlayerEffectController.h"
#include "persons/player/skins/PlayerSkinPresenter.h"
#include "persons/player/skins/PlayerSkinsController.h"
#include "persons/player/sounds/PlayerAnimationSoundController.h"
#include "persons/player/weapons/SawController.h"
#include "persons/player/weapons/WeaponController.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// Order matters for the sound controller: a run-sound component registered after it takes its
// place when the player's animation sound controller is resolved. PlayerEffectController also puts
// a demand on the player's object, since it throws at wake when its lookup finds no particle
// system.
void PlayerBaseInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    // Registered under its own type, so it is asked for by the concrete class; the rest of the
    // chain uses the plain call.
    registrar.RegisterControllerAsSelf<Hits::CollisionEventController>()
        .RegisterController<Weapons::WeaponController>()
        .RegisterController<Traps::Electric::Effects::Controllers::Shock::ElectricShockEffectController>()
        .RegisterController<Hits::PhysicsCollectionController>()
        .RegisterController<Skins::PlayerSkinsController>()
        .RegisterController<Weapons::SawController>()
        .RegisterController<Sounds::PlayerAnimationSoundController>()
        .RegisterController<Effects::PlayerEffectController>();
}

// The last entry is a template fixed to RunnerSoundKind. An executor for another sound enum would
// be a different type and need a registration of its own.
void PlayerBaseInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Health::PlayerHealthMaxValueProvider>()
        .RegisterSingleton<PlayerPresenter>()
        .RegisterSingleton<Skins::PlayerSkinPresenter>()
        .RegisterSingleton<Animations::PlayerGameplayModePresenter>()
        .RegisterSingleton<Animations::PlayerAnimationPresenter>()
        .RegisterSingleton<FallPresenterImpl>()
        .RegisterSingleton<Animations::PlayerAnimatorControllerProvider>()
        .RegisterSingleton<PlayerPositionedHandler>()
        .RegisterSingleton<PlayerDamagePerHitFactory>()
        .RegisterSingleton<PlayerHealthValue>()
        .RegisterSingleton<Fightings::HitPlaceDamageProvider>()
        .RegisterSingleton<
            Core::Animations::Handlers::Addons::PlaySoundOnStateStartAddonExecutor<Audio::RunnerSoundKind>>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
