/*
 * Registers the classes that serve the girl, split over three installers so that a scope can take
 * them separately. One brings the processor and gap awaiter of her reach loop, one her sounds and
 * services, one the factory that builds her. The constructors depend on each other across these
 * groups: GirlFactory asks for a chaser and GirlPresenter for a handler processor. A scope that
 * builds her therefore needs all three, or other sources for the same interfaces.
 */
#include "scenes/hospital_street/persons/girls/installations/GirlInstallers.h"

#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "core/di/registrars/IKavuControllerRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/chasers/ChaserPositioner.h"
#include "gameplay/items/handling/HandlerProcessorImpl.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "persons/PersonPresenter.h"
#include "persons/fightings/HitPlaceDamageProvider.h"
#include "persons/health/health/EnemyHealthMaxValueProvider.h"
#include "scenes/hospital_street/persons/girls/animations/animator_overrides/GirlAnimatorControllerProvider.h"
#include "scenes/hospital_street/persons/girls/animations/set_providers/GirlAnimatorSetProvider.h"
#include "scenes/hospital_street/persons/girls/chasers/GirlChaserImpl.h"
#include "scenes/hospital_street/persons/girls/damage/GirlDamagePerHitFactory.h"
#include "scenes/hospital_street/persons/girls/health/GirlHealthValue.h"
#include "scenes/hospital_street/persons/girls/path_items/GirlFactory.h"
#include "scenes/hospital_street/persons/girls/presenters/GirlPresenter.h"
#include "scenes/hospital_street/persons/girls/sounds/GirlAnimationSoundController.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Installations {

void GirlReachedItemInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Gameplay::Items::Handling::HandlerProcessorImpl>()
        .RegisterSingleton<Gameplay::Gaps::GapAwaiter>();
}

// The sound component is registered as a controller and not as a singleton because it lives on a
// scene object: its clips are set by content, and it takes nothing through a constructor.
void GirlBaseInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    registrar.RegisterController<Sounds::GirlAnimationSoundController>();
}

void GirlBaseInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    namespace GamePersons = Gameplay::Items::Persons;
    // GirlPresenter is published only as a start entry and a disposable, so removing its line
    // would still compile, yet her handling pass would no longer start when she is placed on the
    // path. ChaserPositioner is a template over the animator state and has to use the same
    // GirlAnimatorState that her scope gives to PersonScope.
    registrar.RegisterSingleton<GamePersons::PersonPresenter>()
        .RegisterSingleton<Animations::AnimatorOverrides::GirlAnimatorControllerProvider>()
        .RegisterSingleton<Animations::SetProviders::GirlAnimatorSetProvider>()
        .RegisterSingleton<Presenters::GirlPresenter>()
        .RegisterSingleton<Health::GirlHealthValue>()
        .RegisterSingleton<Damage::GirlDamagePerHitFactory>()
        .RegisterSingleton<GamePersons::Health::EnemyHealthMaxValueProvider>()
        .RegisterSingleton<GamePersons::Fightings::HitPlaceDamageProvider>()
        .RegisterSingleton<Chasers::GirlChaserImpl>()
        .RegisterSingleton<
            GamePersons::Chasers::ChaserPositioner<Generated::Enums::Animators::States::GirlAnimatorState>>();
}

// Separate from GirlBaseInstaller so that a scope built on GirlBaseScope alone gets her services
// without a factory for her; GirlScope is the one that adds it.
void GirlPathItemInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<PathItems::GirlFactory>();
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Installations
