#include "gameplay/positioning/MovablePresenter.h"

#include <utility>

#include "platform/async/Then.h"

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
    // A continuation, not a coroutine, since one is made every frame; it keeps the presenter alive until the
    // report, as a member coroutine would.
    return Async::Then(std::move(placement), [this, alive = weak_from_this().lock(), data](bool moved) {
        if (moved) {
            _movedAlongPath.Raise(data);
        }
    });
}

Async::Task<> MovablePresenter::StartAsync(Async::CancellationToken token) {
    static_cast<void>(token);
    _enabled = true;
    return Async::CompletedTask();
}

}  // namespace Kavu::Brask::Gameplay
