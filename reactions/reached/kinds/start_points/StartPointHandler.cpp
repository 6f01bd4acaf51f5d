#include "reactions/reached/kinds/start_points/StartPointHandler.h"

#include <utility>

#include "reactions/reached/kinds/ScopedGap.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::StartPoints {

namespace Async = Platform::Async;

StartPointHandler::StartPointHandler(
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<Chaser>> chaserProvider,
    std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter, std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
    Async::CancellationToken scopeCancellation)
    : _chaserProvider(std::move(chaserProvider)),
      _gapAwaiter(std::move(gapAwaiter)),
      _cameraPresenter(std::move(cameraPresenter)),
      _animationPresenter(std::move(animationPresenter)),
      _animatorRouter(std::move(animatorRouter)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> StartPointHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    _chaserProvider->StopChasing();
    _cameraPresenter->SetStandUpCamera();
    _animatorRouter->SetCurrentState(PlayerState::StartPointSet);
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 4.0F, nextItem, _scopeCancellation);
    co_await near;
    const auto stop = _animationPresenter->Fail(false)->Finished();
    co_await stop;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::StartPoints
