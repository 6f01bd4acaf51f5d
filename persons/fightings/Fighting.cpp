/*
 * Runs a fight as a loop of exchanges over one fixed starting place. Both rivals step into place,
 * the pendulum takes one input, the timing handler turns its timing into an outcome, and a draw
 * sends both back for another round. The approach tasks carry over between rounds: the end of one
 * round stores them and the top of the next awaits them. A decisive outcome leaves the loop, and a
 * player's win runs the kill before either rival is told to finish.
 */
#include "persons/fightings/Fighting.h"

#include <string>
#include <utility>

#include "core/utils/logs/GameLog.h"

#include "gameplay/positioning/HasDistanceAndDirection.h"
#include "platform/async/WhenAll.h"
#include "platform/text/ToText.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings {

namespace Async = Platform::Async;
using Players::Reached::Kinds::Enemies::Scenarios::Outcome;
using Timings::Pendulum::Timings::Timing;

namespace {

// A rival's way back to its place once its part of the exchange has played out.
Async::Task<> ApproachAfterAsync(Async::Task<> animation, std::shared_ptr<IFighter> rival, float distance) {
    co_await animation;
    co_await rival->GoToFightingAsync(distance);
}

// Serves the enemy, whose place is worked out from the start point, while the overload above takes
// the player's plain distance. The pointers are taken by value so that the coroutine keeps its own
// copies while it is suspended.
Async::Task<> ApproachAfterAsync(Async::Task<> animation, std::shared_ptr<IFighter> rival,
                                 std::shared_ptr<const IHasDistanceAndDirection> start) {
    co_await animation;
    co_await rival->GoToFightingAsync(start);
}

}  // namespace

Fighting::Fighting(
    FightingParts parts,
    std::shared_ptr<Timings::Pendulum::Providers::IFightingPendulumKindProvider> fightingPendulumKindProvider)
    : _enemyFunc(std::move(parts.enemyFunc)),
      _fighterFunc(std::move(parts.fighterFunc)),
      _fightingKillingFactory(std::move(parts.fightingKillingFactory)),
      _fightingPendulumKindProvider(std::move(fightingPendulumKindProvider)),
      _gameplayModeProvider(std::move(parts.gameplayModeProvider)),
      _playerCameraPresenter(std::move(parts.playerCameraPresenter)),
      _playerFactory(std::move(parts.playerFactory)),
      _timingHandler(std::move(parts.timingHandler)),
      _userInputAwaiter(std::move(parts.userInputAwaiter)) {}

Async::Task<Outcome> Fighting::FightAsync() {
    _gameplayModeProvider->SetFightingMode();
    // Draw also stands for "not decided yet", which lets the loop run its first exchange.
    auto outcome = Outcome::Draw;
    const auto player = _playerFactory();
    // A snapshot, not the player itself: steps taken during the fight must not shift the places
    // used in later rounds.
    const std::shared_ptr<const IHasDistanceAndDirection> start =
        std::make_shared<HasDistanceAndDirection>(player->BackwardDirection(), player->Distance());
    const auto enemy = _fighterFunc.Create();
    Core::Utils::Logs::GameLog::Record(std::string(Subject), BegunVerb,
                                       {{std::string(EnemyField), Platform::Text::ToText(enemy->ItemKind())}});
    // The player stands at the start already, so its first approach only takes the stance.
    auto playerApproach = player->GoToFightingAsync(start->Distance());
    auto enemyApproach = enemy->GoToFightingAsync(start);
    std::vector<Timing> timings;
    while (outcome == Outcome::Draw) {
        // No bar is issued until both rivals stand in place; on later rounds this also waits for
        // the last exchange's animations.
        co_await Async::WhenAll(playerApproach, enemyApproach);
        // The provider sees the timings of the earlier exchanges, so on the first round the list
        // is empty.
        const auto kind = _fightingPendulumKindProvider->IssueNext(timings);
        auto input = _userInputAwaiter->AwaitUserInputAsync(
            kind, std::vector<std::shared_ptr<Tutorials::Presenters::ISlowMotionPresenter>>{});
        const Timing timing = co_await input;
        _playerCameraPresenter->SetFightCameraAsync().Forget();
        // Stored before the outcome is known, so the deciding exchange counts too: two draws and
        // then a win are recorded as 3.
        timings.push_back(timing);
        const auto result = co_await _timingHandler->HandleFightingAsync(timing);
        _playerCameraPresenter->SetFightPendulumCamera();
        outcome = result.Outcome();
        if (outcome == Outcome::Draw) {
            playerApproach = ApproachAfterAsync(result.RivalAnimations()->PlayerAnimation(), player, start->Distance());
            enemyApproach = ApproachAfterAsync(result.RivalAnimations()->EnemyAnimation(), enemy, start);
        }
    }
    if (outcome == Outcome::PlayerWin) {
        co_await FinishWithKillAsync(player, enemy);
    } else {
        player->FinishFightingAsync().Forget();
        enemy->FinishFightingAsync().Forget();
    }
    Core::Utils::Logs::GameLog::Record(std::string(Subject), EndedVerb,
                                       {{std::string(OutcomeField), Platform::Text::ToText(outcome)},
                                        {std::string(ExchangesField), std::to_string(timings.size())}});
    co_return outcome;
}

Async::Task<> Fighting::FinishWithKillAsync(std::shared_ptr<Players::IPlayer> player, std::shared_ptr<IFighter> enemy) {
    // The reached enemy is read again, this time as IEnemy, because the killing is chosen by its
    // kind and acts on that interface.
    const auto reachedEnemy = _enemyFunc.Create();
    const auto killing = _fightingKillingFactory->Create(reachedEnemy->ItemKind());
    co_await killing->KillAsync(reachedEnemy);
    player->FinishFightingAsync().Forget();
    enemy->FinishFightingAsync().Forget();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings
