/*
 * Fits a requested pose to the ground and passes it to the controller, whose result tells whether
 * the object moved. Start, refresh and per-frame moves all go through TryMoveAlongPath, so they
 * get the same ground adjustment; only the start also runs the positioned handler and raises the
 * signal.
 */
#include "gameplay/positioning/PositionablePresenter.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay {

namespace Async = Platform::Async;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

PositionablePresenter::PositionablePresenter(std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
                                             std::shared_ptr<IPathFollower> pathFollower,
                                             std::shared_ptr<IPositionableController> positionableController,
                                             std::shared_ptr<IPositionedHandler> positionedHandler)
    : _groundLevelFollower(std::move(groundLevelFollower)),
      _pathFollower(std::move(pathFollower)),
      _positionableController(std::move(positionableController)),
      _positionedHandler(std::move(positionedHandler)) {}

Async::Task<bool> PositionablePresenter::TryMoveAlongPath(Vector3 position, Quaternion rotation) {
    position.y = _groundLevelFollower->GetFixedVerticalPosition(position.y);
    rotation.y = _groundLevelFollower->GetFixedRotationY(rotation.y);
    return _positionableController->TrySetAsync(position, rotation);
}

Async::Task<> PositionablePresenter::ActualizeAsync() {
    return AwaitPlacementAsync(TryMoveAlongPath(_pathFollower->Position(), _pathFollower->Rotation()));
}

// Turns a Task<bool> into a Task<> by awaiting it and dropping the result. The task is taken by
// value, so the coroutine owns it for as long as it waits.
Async::Task<> PositionablePresenter::AwaitPlacementAsync(Async::Task<bool> placement) {
    co_await placement;
}

Async::Task<> PositionablePresenter::StartAsync(Async::CancellationToken token) {
    const auto placement = TryMoveAlongPath(_pathFollower->Position(), _pathFollower->Rotation());
    const bool moved = co_await placement;
    // A successful move has already waited for the next frame inside the controller, so only the
    // other case needs a wait here.
    if (!moved) {
        // An object that already stands at its pose, or a disabled component, still gets its signal, a frame
        // later as a move would: spawning waits for it before it registers the item.
        co_await Async::NextFrame(token);
    }
    // The handler finishes before the signal goes out, so subscribers find its work done.
    co_await _positionedHandler->PositionedAsync();
    _positionedOnPath.Raise();
}

}  // namespace Kavu::Brask::Gameplay
