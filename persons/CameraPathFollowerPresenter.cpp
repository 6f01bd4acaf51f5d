/*
 * Moves the camera target in answer to two events, placement on the path and movement along it. On
 * placement the handler refreshes the path follower and joins its original rotation to the
 * position of the current provider; on movement both values arrive in the event's data. Either way
 * the work ends in TryMoveAsync on the one controller, whose task is dropped.
 */
#include "persons/CameraPathFollowerPresenter.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons {

namespace Async = Platform::Async;
using Platform::Engine::BindWeak;

CameraPathFollowerPresenter::CameraPathFollowerPresenter(
    std::shared_ptr<ICameraLookAtAndFollowController> cameraLookAtAndFollowController,
    std::shared_ptr<IPositionablePresenter> positionablePresenter, std::shared_ptr<IPathFollower> pathFollower,
    std::shared_ptr<IPositionProviderManager> positionProviderManager,
    std::shared_ptr<IMovablePresenter> movablePresenter)
    : _cameraLookAtAndFollowController(std::move(cameraLookAtAndFollowController)),
      _positionablePresenter(std::move(positionablePresenter)),
      _pathFollower(std::move(pathFollower)),
      _positionProviderManager(std::move(positionProviderManager)),
      _movablePresenter(std::move(movablePresenter)) {}

void CameraPathFollowerPresenter::Initialize() {
    _positionedOnPathSubscription = _positionablePresenter->PositionedOnPath().Subscribe(
        BindWeak(this, &CameraPathFollowerPresenter::OnPositionedOnPath));
    _movedAlongPathSubscription =
        _movablePresenter->MovedAlongPath().Subscribe(BindWeak(this, &CameraPathFollowerPresenter::OnMovedAlongPath));
}

Async::Task<> CameraPathFollowerPresenter::StartAsync(Async::CancellationToken) {
    // Nothing is left to start, since the events drive all the work, so the task is already
    // complete.
    return Async::CompletedTask();
}

void CameraPathFollowerPresenter::Dispose() {
    _positionablePresenter->PositionedOnPath().Unsubscribe(_positionedOnPathSubscription);
    _movablePresenter->MovedAlongPath().Unsubscribe(_movedAlongPathSubscription);
}

// The raiser does not wait for the target's move; its result, whether the target moved, does not matter here.
void CameraPathFollowerPresenter::OnPositionedOnPath() {
    // Must come before OriginalRotation is read below, or the rotation would be the one from
    // before the refresh.
    _pathFollower->Actualize();
    const auto position = _positionProviderManager->PositionProvider()->Position();
    _cameraLookAtAndFollowController->TryMoveAsync(position, _pathFollower->OriginalRotation()).Forget();
}

void CameraPathFollowerPresenter::OnMovedAlongPath(const MovedAlongPathData& data) {
    // The event carries the pose itself, so neither the path follower nor the position provider is
    // asked here.
    _cameraLookAtAndFollowController->TryMoveAsync(data.Position, data.OriginalRotation).Forget();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons
