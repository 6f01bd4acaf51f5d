/*
 * Runs a fall as one coroutine: it moves the floor, starts the fall animation, then applies
 * gravity and waits for the landing.
 */
#include "gameplay/positioning/FallPresenterImpl.h"

#include <utility>

namespace Kavu::Brask::Gameplay {

namespace Async = Platform::Async;

FallPresenterImpl::FallPresenterImpl(
    std::shared_ptr<IGravityProvider> gravityProvider, std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
    std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider)
    : _gravityProvider(std::move(gravityProvider)),
      _groundLevelFollower(std::move(groundLevelFollower)),
      _groundLevelProvider(std::move(groundLevelProvider)),
      _animationPresenter(std::move(animationPresenter)),
      _verticalPositionProvider(std::move(verticalPositionProvider)) {}

Async::Task<> FallPresenterImpl::FallAsync(GroundSubLevel groundSubLevel, std::int32_t groundLevelChange) {
    // The follower is switched off before the floor moves; left on, it would draw the height
    // towards the new floor in small fixed steps, in competition with the fall. It is not switched
    // on again here.
    _groundLevelFollower->SetEnabled(false);
    _groundLevelProvider->SetGroundSubLevel(groundSubLevel, groundLevelChange);
    const auto started = _animationPresenter->Fail(false)->Started();
    co_await started;
    // This check comes after the new floor is set, so it concerns the target floor and not the one
    // just left.
    if (_verticalPositionProvider->IsGrounded()) {
        co_return;
    }
    _gravityProvider->ApplyGravity();
    const auto landed = _verticalPositionProvider->AwaitGroundedAsync();
    co_await landed;
}

}  // namespace Kavu::Brask::Gameplay
