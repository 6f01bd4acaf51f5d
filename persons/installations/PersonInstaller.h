/*
 * Adds the services that are common to every kind of person to the person's scope, one controller
 * and a chain of singletons. PersonScope runs it after its animator installers and before health,
 * attacks and jumps. TAnimatorState reaches just the animation presenter and the two state handler
 * processors; the other registrations are the same types for every kind of person.
 */
#pragma once

#include "animation/handlers/AnimatorStateAddonHandlerProcessor.h"
#include "animation/handlers/AnimatorStateHandlerProcessor.h"
#include "animation/overrides/AnimatorControllerLoader.h"
#include "animation/presenters/AnimationPresenter.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/BehindPositionChecker.h"
#include "gameplay/positioning/HorizontalForcesPresenter.h"
#include "gameplay/positioning/HorizontalForcesProvider.h"
#include "persons/attack/presenters/CanAttackImpl.h"
#include "persons/health/hits/AttackHitEventController.h"
#include "persons/path_items/PersonImplFactory.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Installations {

// A person's receiver of attack animation events, its horizontal forces, behind
// test, attacks, animation presenter, person core factory and state handler
// processors.
template <class TAnimatorState>
class PersonInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Hits::AttackHitEventController>();
    }
    // PersonImplFactory is registered here, but the parts its constructor asks for are not all in
    // this chain, so the installer is meant to run inside the full recipe.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // Once a call in the chain has an argument that depends on TAnimatorState, the compiler
        // cannot know what the rest of the chain returns. The template keyword tells it that the
        // next angle bracket opens an argument list and is not a less-than sign.
        registrar.template RegisterSingleton<Core::Animations::Overrides::AnimatorControllerLoader>()
            .template RegisterSingleton<HorizontalForcesProvider>()
            .template RegisterSingleton<HorizontalForcesPresenter>()
            .template RegisterSingleton<Handling::Behind::BehindPositionChecker>()
            .template RegisterSingleton<Attack::Presenters::CanAttackImpl>()
            .template RegisterSingleton<Core::Animations::Presenters::AnimationPresenter<TAnimatorState>>()
            .template RegisterSingleton<PathItems::PersonImplFactory>()
            .template RegisterSingleton<
                Core::Animations::Handlers::AnimatorStateAddonHandlerProcessor<TAnimatorState>>()
            .template RegisterSingleton<Core::Animations::Handlers::AnimatorStateHandlerProcessor<TAnimatorState>>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Installations
