/*
 * Writes an item's place into the distance and ground level providers, then has the path follower
 * work from the new values. The asynchronous form runs the same steps and adds the positionable
 * presenter's update.
 */
#include "gameplay/items/ItemPresenterImpl.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items {

ItemPresenterImpl::ItemPresenterImpl(std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl> canBeDestroyed,
                                     std::shared_ptr<IDistanceProvider> distanceProvider,
                                     std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                                     std::shared_ptr<IPathFollower> pathFollower,
                                     std::shared_ptr<IPositionablePresenter> positionablePresenter)
    : _canBeDestroyed(std::move(canBeDestroyed)),
      _distanceProvider(std::move(distanceProvider)),
      _groundLevelProvider(std::move(groundLevelProvider)),
      _pathFollower(std::move(pathFollower)),
      _positionablePresenter(std::move(positionablePresenter)) {}

Platform::Async::Task<> ItemPresenterImpl::SetPositionAsync(float distance, std::int32_t groundLevel) {
    // Not a coroutine, so this step is already done when the call returns, even if the caller
    // never awaits the task.
    SetPosition(distance, groundLevel);
    return _positionablePresenter->ActualizeAsync();
}

void ItemPresenterImpl::SetPosition(float distance, std::int32_t groundLevel) {
    _distanceProvider->SetDistance(distance);
    _groundLevelProvider->SetGroundLevel(groundLevel);
    _groundLevelProvider->SetGrounded();
    // Last, so the follower works from the new distance and ground level together.
    _pathFollower->Actualize();
}

// Leaves the ground level and the grounded state as they were.
void ItemPresenterImpl::SetPosition(float distance) {
    _distanceProvider->SetDistance(distance);
    _pathFollower->Actualize();
}

}  // namespace Kavu::Brask::Gameplay::Items
