/*
 * Chooses the scorpion's next bar by asking for the state of the fight anew on each exchange,
 * electric first and then the player's weapon. Two of the three outcomes go through Next, which
 * consumes a stored queue, while the armed one is a stateless random draw.
 */
#include "timing/pendulum/providers/bosses/ScorpionFightingPendulumKindProvider.h"

#include <utility>

#include "core/utils/types/EnumerableExtensions.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Bosses {

ScorpionFightingPendulumKindProvider::ScorpionFightingPendulumKindProvider(
    Platform::DI::Func<Items::Persons::Players::IPlayer> playerFactory,
    std::shared_ptr<IScorpionBoFightingPendulumKindSets> scorpionBoFightingPendulumKindSets,
    std::shared_ptr<Items::Persons::Enemies::Bosses::Scorpion::Presenters::IScorpionBossPresenter>
        scorpionBossPresenter)
    : _playerFactory(std::move(playerFactory)),
      _scorpionBoFightingPendulumKindSets(std::move(scorpionBoFightingPendulumKindSets)),
      _scorpionBossPresenter(std::move(scorpionBossPresenter)) {}

PendulumKind ScorpionFightingPendulumKindProvider::IssueNext(const std::vector<Timings::Timing>&) {
    if (_scorpionBossPresenter->IsElectric()) {
        return Next(_electricPendulumKinds, &IScorpionBoFightingPendulumKindSets::ElectricPendulumKinds);
    }
    // Armed exchanges leave the unarmed queue untouched, so a player who loses the weapon again
    // resumes where that queue stopped.
    if (_playerFactory()->HasWeapon()) {
        return Core::Utils::Types::EnumerableExtensions::GetRandom(
            _scorpionBoFightingPendulumKindSets->BoPendulumKinds());
    }
    return Next(_noBoPendulumKinds, &IScorpionBoFightingPendulumKindSets::NoBoPendulumKinds);
}

PendulumKind ScorpionFightingPendulumKindProvider::Next(KindQueue& queue, KindsGetter getter) const {
    if (!queue.kinds) {
        // The getter is a member pointer, so one routine can fill either queue from its own set.
        const auto source = ((*_scorpionBoFightingPendulumKindSets).*getter)();
        queue.kinds.emplace(source.begin(), source.end());
    }
    if (!queue.kinds->empty()) {
        queue.last = queue.kinds->front();
        queue.kinds->pop_front();
    }
    // The unarmed queue gives PerfectEvenExpired1000, Bad90Normal1000, Bad1000, then Bad1000 again
    // on every later call.
    return queue.last;
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Bosses
