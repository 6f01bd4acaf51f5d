/*
 * Deals out trap steps from a queue that is shuffled once in the constructor and rotated by each
 * AddTrap. Run then turns the drawn step into calls on the episode constructor, so the items land
 * there and not in this object.
 */
#include "app/episodes/configs/builders/TrapConstructor.h"

#include <vector>

#include "app/episodes/configs/builders/IEpisodeConstructor.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/types/EnumerableExtensions.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

using Gameplay::Spawning::PathItems::Setup::Traps::SimpleTrapKind;

// Only binds the reference and calls nothing on it, so the episode constructor need not be fully
// set up yet.
TrapConstructor::TrapConstructor(IEpisodeConstructor& constructor,
                                 std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance)
    : _constructor(constructor), _balance(std::move(balance)) {
    const std::vector<TrapAction> actions{TrapAction::Chasm, TrapAction::Downhill, TrapAction::InvincibleHoboAndWall,
                                          TrapAction::ElectricFence, TrapAction::BrokenElectricFence};
    const auto shuffled = Core::Utils::Types::EnumerableExtensions::Randomize(actions);
    _queue.assign(shuffled.begin(), shuffled.end());
}

void TrapConstructor::AddTrap() {
    if (_queue.empty()) {
        throw Core::Utils::Logs::KavuException("Trap queue is empty");
    }
    // The drawn step goes back to the end of the queue. From A B C D E the first call runs A and
    // leaves B C D E A, so the sixth call runs A again and no step repeats within five draws.
    const auto action = _queue.front();
    _queue.pop_front();
    _queue.push_back(action);
    Run(action);
}

void TrapConstructor::Run(TrapAction action) {
    switch (action) {
        case TrapAction::Chasm:
            _constructor.AddChasm(ItemGap(TrapGap), ChasmPendulumKind);
            break;
        case TrapAction::Downhill:
            _constructor.AddDownhill(ItemGap(TrapGap), TrapPendulumKind);
            break;
        case TrapAction::InvincibleHoboAndWall:
            // One draw adds two items, the hobo first and the wall behind it. The kind is asked
            // from the balance at each draw, so it can differ from round to round.
            _constructor.AddEnemy(_balance->GetNextInvincibleKind(), ItemGap(HoboGap), Backward(false),
                                  InvincibleHoboPendulumKind);
            _constructor.AddWall(ItemGap(TrapGap), TrapPendulumKind);
            break;
        case TrapAction::ElectricFence:
            _constructor.AddSimpleTrap(SimpleTrapKind::ElectricFence, ItemGap(TrapGap), TrapPendulumKind);
            break;
        case TrapAction::BrokenElectricFence:
            _constructor.AddSimpleTrap(SimpleTrapKind::BrokenElectricFence, ItemGap(TrapGap), TrapPendulumKind);
            break;
    }
}

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
