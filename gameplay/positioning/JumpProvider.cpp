/*
 * Runs a jump as a coroutine. The public forms differ in the landing floor and the end condition
 * they pass, and RunJumpAsync does the rest: it waits for the animation to start, prepares pose
 * and speed, moves the floor, and then either starts the flight and waits for the end condition or
 * finishes early.
 */
#include "gameplay/positioning/JumpProvider.h"

#include <utility>

namespace Kavu::Brask::Gameplay {

namespace Async = Platform::Async;

JumpProvider::JumpProvider(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                           std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
                           std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                           std::shared_ptr<IJumpCalculator> jumpCalculator,
                           std::shared_ptr<IJumpHeightProvider> jumpHeightProvider,
                           std::shared_ptr<IRootMotionSwitcher> rootMotionSwitcher,
                           std::shared_ptr<IVelocityProvider> velocityProvider,
                           std::shared_ptr<IVerticalForcesProvider> verticalForcesProvider,
                           std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider)
    : _animationPresenter(std::move(animationPresenter)),
      _groundLevelFollower(std::move(groundLevelFollower)),
      _groundLevelProvider(std::move(groundLevelProvider)),
      _jumpCalculator(std::move(jumpCalculator)),
      _jumpHeightProvider(std::move(jumpHeightProvider)),
      _rootMotionSwitcher(std::move(rootMotionSwitcher)),
      _velocityProvider(std::move(velocityProvider)),
      _verticalForcesProvider(std::move(verticalForcesProvider)),
      _verticalPositionProvider(std::move(verticalPositionProvider)) {}

Async::Task<> JumpProvider::JumpAsync(float jumpDistance, float jumpVelocity) {
    return RunJumpAsync(jumpDistance, jumpVelocity, GroundSubLevel::Zero, 0,
                        _verticalPositionProvider->AwaitGroundedAsync());
}

Async::Task<> JumpProvider::JumpAsync(float jumpDistance, float jumpVelocity, std::int32_t groundLevelChange) {
    return RunJumpAsync(jumpDistance, jumpVelocity, GroundSubLevel::Zero, groundLevelChange,
                        _verticalPositionProvider->AwaitGroundedAsync());
}

Async::Task<> JumpProvider::JumpToVerticalPositionAsync(float jumpDistance, float jumpVelocity,
                                                        GroundSubLevel groundSubLevel, float verticalPosition) {
    // The wait is created before the flight begins, so the height it compares with is the one at
    // the call. With a verticalPosition of 0.5 the task completes half a unit above the floor,
    // while the flight itself goes on to the landing.
    return RunJumpAsync(jumpDistance, jumpVelocity, groundSubLevel, 0,
                        _verticalPositionProvider->AwaitVerticalPositionLessThanAsync(verticalPosition));
}

Async::Task<> JumpProvider::JumpAsync(float jumpDistance, float jumpVelocity, GroundSubLevel groundSubLevel) {
    return RunJumpAsync(jumpDistance, jumpVelocity, groundSubLevel, 0, _verticalPositionProvider->AwaitGroundedAsync());
}

Async::Task<> JumpProvider::RunJumpAsync(float jumpDistance, float jumpVelocity, GroundSubLevel groundSubLevel,
                                         std::int32_t groundLevelChange, Async::Task<> endCondition) {
    const auto started = _animationPresenter->Jump(true)->Started();
    co_await started;
    // The follower's easing onto the floor and the animation's own movement would both compete
    // with the flight, so they are off before it starts. The run does not turn them back on when
    // it ends.
    _groundLevelFollower->SetEnabled(false);
    _rootMotionSwitcher->EnableRootMotion(false, 0.0f);
    _velocityProvider->SetVelocity(jumpVelocity);
    // Uses the speed just set, read back from its provider. A speed of 0 gives a height of 0,
    // which leads to the test below.
    _jumpHeightProvider->SetJumpHeight(_jumpCalculator->GetJumpHeight(jumpDistance, _velocityProvider->Velocity()));
    // Has to precede the grounded test: a lower landing floor can leave the owner above it, and a
    // height of 0 then starts a fall instead of ending the run.
    _groundLevelProvider->SetGroundSubLevel(groundSubLevel, groundLevelChange);
    const float jumpHeight = _jumpHeightProvider->JumpHeight();
    // The negated comparison counts a NaN height as no height too.
    if (!(jumpHeight > 0.0f) && _verticalPositionProvider->IsGrounded()) {
        co_return;
    }
    _verticalForcesProvider->ApplyForce(jumpHeight);
    co_await endCondition;
}

}  // namespace Kavu::Brask::Gameplay
