#include "reactions/reached/kinds/dead_ends/DeadEndHandler.h"

#include <utility>

#include "reactions/reached/kinds/ScopedGap.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::DeadEnds {

namespace Async = Platform::Async;

DeadEndHandler::DeadEndHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<Chaser>> chaserProvider,
                               std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                               std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
                               std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                               std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                               Async::CancellationToken scopeCancellation)
    : _chaserProvider(std::move(chaserProvider)),
      _gapAwaiter(std::move(gapAwaiter)),
      _cameraPresenter(std::move(cameraPresenter)),
      _animationPresenter(std::move(animationPresenter)),
      _animatorRouter(std::move(animatorRouter)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> DeadEndHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    _cameraPresenter->SetWallCamera();
    _animatorRouter->SetCurrentState(PlayerState::DeadEndSet);
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 6.0F, nextItem, _scopeCancellation);
    co_await near;
    const auto turn = _animationPresenter->Turn(false)->Finished();
    co_await turn;
    const auto chaser = _chaserProvider->Get(0);
    if (chaser.IsIssued()) {
        chaser.Chaser()->FightAsync().Forget();
    }
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::DeadEnds
