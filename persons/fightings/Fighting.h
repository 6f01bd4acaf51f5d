#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/di/instances/ReachedFunc.h"
#include "enemies/IEnemy.h"
#include "gameplay/positioning/IHasDistanceAndDirection.h"
#include "gameplay/scene/IGameplayModeProvider.h"
#include "persons/fightings/IFighter.h"
#include "persons/fightings/IFighting.h"
#include "persons/player/IPlayer.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/killings/IFightingKillingFactory.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingHandler.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/pendulum/providers/IFightingPendulumKindProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings {

// Everything a fight needs besides the rival's choice of bar kinds; the player's scope holds one set.
struct FightingParts {
    Core::DI::Instances::ReachedFunc<Enemies::IEnemy> enemyFunc;
    Core::DI::Instances::ReachedFunc<IFighter> fighterFunc;
    std::shared_ptr<Generated::Factories::ByKey::IFightingKillingFactory> fightingKillingFactory;
    std::shared_ptr<IGameplayModeProvider> gameplayModeProvider;
    std::shared_ptr<Players::IPlayerCameraPresenter> playerCameraPresenter;
    Platform::DI::Func<Players::IPlayer> playerFactory;
    std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::ITimingHandler> timingHandler;
    std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter;
};

// One fight between the player and the enemy it has reached: exchanges repeat while they end in a draw, each
// rival stepping back to its place as soon as its own part of the exchange is over, and every place is taken from
// where the player stood when the fight began. A win ends with the finishing kill of the enemy's kind.
class Fighting : public virtual IFighting, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IFighting>;

    // The game's records (core/utils/logs/GameLog.h) of a fight: begun (the enemy's kind) and ended, its finishing
    // kill included (the outcome and the number of exchanges).
    static constexpr std::string_view Subject = "Fighting";
    static constexpr std::string_view BegunVerb = "FightBegun";
    static constexpr std::string_view EndedVerb = "FightEnded";
    static constexpr std::string_view EnemyField = "enemy";
    static constexpr std::string_view OutcomeField = "outcome";
    static constexpr std::string_view ExchangesField = "exchanges";

    Fighting(FightingParts parts,
             std::shared_ptr<Timings::Pendulum::Providers::IFightingPendulumKindProvider> fightingPendulumKindProvider);

    Platform::Async::Task<Players::Reached::Kinds::Enemies::Scenarios::Outcome> FightAsync() override;

private:
    Platform::Async::Task<> FinishWithKillAsync(std::shared_ptr<Players::IPlayer> player,
                                                std::shared_ptr<IFighter> enemy);

    Core::DI::Instances::ReachedFunc<Enemies::IEnemy> _enemyFunc;
    Core::DI::Instances::ReachedFunc<IFighter> _fighterFunc;
    std::shared_ptr<Generated::Factories::ByKey::IFightingKillingFactory> _fightingKillingFactory;
    std::shared_ptr<Timings::Pendulum::Providers::IFightingPendulumKindProvider> _fightingPendulumKindProvider;
    std::shared_ptr<IGameplayModeProvider> _gameplayModeProvider;
    std::shared_ptr<Players::IPlayerCameraPresenter> _playerCameraPresenter;
    Platform::DI::Func<Players::IPlayer> _playerFactory;
    std::shared_ptr<Players::Reached::Kinds::Enemies::Scenarios::ITimingHandler> _timingHandler;
    std::shared_ptr<Timings::Input::IUserInputAwaiter> _userInputAwaiter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings
