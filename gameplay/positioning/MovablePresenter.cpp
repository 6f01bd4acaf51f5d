#include "gameplay/positioning/MovablePresenter.h"

#include <utility>

namespace Kavu::Brask::Gameplay {

namespace Async = Platform::Async;

MovablePresenter::MovablePresenter(std::shared_ptr<IPathFollower> pathFollower,
                                   std::shared_ptr<IPositionablePresenter> positionablePresenter,
                                   std::shared_ptr<IPositionProviderManager> positionProviderManager)
    : _pathFollower(std::move(pathFollower)),
      _positionablePresenter(std::move(positionablePresenter)),
      _positionProviderManager(std::move(positionProviderManager)) {}

void MovablePresenter::Tick() {
    if (_enabled) {
        MoveAlongPath().Forget();
    }
}

Async::Task<> MovablePresenter::MoveAlongPath() {
    const auto provider = _positionProviderManager->PositionProvider();
    const MovedAlongPathData data{.Position = provider->Position(),
                                  .Rotation = provider->Rotation(),
                                  .OriginalRotation = _pathFollower->OriginalRotation()};
    auto placement = _positionablePresenter->TryMoveAlongPath(data.Position, data.Rotation);
    if (placement.IsCompleted()) {
        // Nothing moved: no wait to keep, so no coroutine is made.
        if (placement.Result()) {
            _movedAlongPath.Raise(data);
        }
        return Async::CompletedTask();
    }
    return RaiseWhenMovedAsync(std::move(placement), data);
}

Async::Task<> MovablePresenter::RaiseWhenMovedAsync(Async::Task<bool> placement, MovedAlongPathData data) {
    const bool moved = co_await placement;
    if (moved) {
        _movedAlongPath.Raise(data);
    }
}

Async::Task<> MovablePresenter::StartAsync(Async::CancellationToken token) {
    static_cast<void>(token);
    _enabled = true;
    return Async::CompletedTask();
}

}  // namespace Kavu::Brask::Gameplay
