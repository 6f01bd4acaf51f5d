/*
 * Keeps one set of the player's fight services and builds a separate fight from it for each call.
 * The caller supplies just the part that varies, the provider of bar kinds, and gets back the
 * outcome task of the new fight. The timings and rivals of a fight live in that fight, so the
 * shared set is the one thing that successive fights have in common.
 */
#pragma once

#include <memory>
#include <utility>

#include "persons/fightings/Fighting.h"
#include "persons/fightings/IFightingFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings {

// A singleton of the player's scope, so its reached readers return the enemy the player is handling.
class FightingFactory : public virtual IFightingFactory, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<
        Core::DI::Instances::ReachedFunc<Enemies::IEnemy>, Core::DI::Instances::ReachedFunc<IFighter>,
        std::shared_ptr<Generated::Factories::ByKey::IFightingKillingFactory>, std::shared_ptr<IGameplayModeProvider>,
        std::shared_ptr<Players::IPlayerCameraPresenter>, Platform::DI::Func<Players::IPlayer>,
        std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::ITimingHandler>,
        std::shared_ptr<Timings::Input::IUserInputAwaiter>>;
    using Interfaces = Platform::DI::List<IFightingFactory>;

    // The parameters follow the order of the Inject list. The designated initializers must follow
    // the order of the fields in FightingParts, so a new service has to take the matching position
    // in all of these places.
    FightingFactory(Core::DI::Instances::ReachedFunc<Enemies::IEnemy> enemyFunc,
                    Core::DI::Instances::ReachedFunc<IFighter> fighterFunc,
                    std::shared_ptr<Generated::Factories::ByKey::IFightingKillingFactory> fightingKillingFactory,
                    std::shared_ptr<IGameplayModeProvider> gameplayModeProvider,
                    std::shared_ptr<Players::IPlayerCameraPresenter> playerCameraPresenter,
                    Platform::DI::Func<Players::IPlayer> playerFactory,
                    std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::ITimingHandler> timingHandler,
                    std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter)
        : _parts{.enemyFunc = std::move(enemyFunc),
                 .fighterFunc = std::move(fighterFunc),
                 .fightingKillingFactory = std::move(fightingKillingFactory),
                 .gameplayModeProvider = std::move(gameplayModeProvider),
                 .playerCameraPresenter = std::move(playerCameraPresenter),
                 .playerFactory = std::move(playerFactory),
                 .timingHandler = std::move(timingHandler),
                 .userInputAwaiter = std::move(userInputAwaiter)} {}

    // A new fight each time; it lives as long as its task runs.
    Platform::Async::Task<Players::Reached::Kinds::Enemies::Scenarios::Outcome> FightAsync(
        std::shared_ptr<Timings::Pendulum::Providers::IFightingPendulumKindProvider> fightingPendulumKindProvider)
        override {
        // The set is passed as an lvalue and therefore copied. The Fighting constructor moves out
        // of its own copy, and this one stays whole for the next fight.
        return std::make_shared<Fighting>(_parts, std::move(fightingPendulumKindProvider))->FightAsync();
    }

private:
    // Filled once in the constructor and not changed afterwards.
    FightingParts _parts;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings
