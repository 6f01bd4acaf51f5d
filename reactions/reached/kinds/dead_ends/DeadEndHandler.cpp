/*
 * Runs the dead end as one sequence: camera, animator state, approach, turn, then a possible
 * fight.
 */
#include "reactions/reached/kinds/dead_ends/DeadEndHandler.h"

#include "reactions/reached/kinds/ScopedGap.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::DeadEnds {

namespace Async = Platform::Async;

Async::Task<> DeadEndHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    _cameraPresenter->SetWallCamera();
    _animatorRouter->SetCurrentState(PlayerState::DeadEndSet);
    // The turn is held back until the 6.0 gap to the item is met.
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 6.0F, nextItem, _scopeCancellation);
    co_await near;
    const auto turn = _animationPresenter->Turn(false)->Finished();
    co_await turn;
    const auto chaser = _chaserProvider->Get(0);
    if (chaser.IsIssued()) {
        // Forgotten, so the handler completes without waiting for the fight.
        chaser.Chaser()->FightAsync().Forget();
    }
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::DeadEnds
