/*
 * Brings the player to rest without asking for a tap: the chase, camera and animator state change
 * at once, the stop animation only after the gap wait.
 */
#include "reactions/reached/kinds/start_points/StartPointHandler.h"

#include "reactions/reached/kinds/ScopedGap.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::StartPoints {

namespace Async = Platform::Async;

Async::Task<> StartPointHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    _chaserProvider->StopChasing();
    _cameraPresenter->SetStandUpCamera();
    _animatorRouter->SetCurrentState(PlayerState::StartPointSet);
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 4.0F, nextItem, _scopeCancellation);
    co_await near;
    // Awaiting Finished keeps the handler busy until the animation has played out.
    const auto stop = _animationPresenter->Fail(false)->Finished();
    co_await stop;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::StartPoints
