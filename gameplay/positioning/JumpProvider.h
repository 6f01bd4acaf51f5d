/*
 * Declares the jump of one owner, which does no motion itself but steers the collaborators it is
 * given. Distance and velocity pass through the calculator into the height provider, and from
 * there into the vertical forces. The ground-level provider decides where the flight ends, and the
 * vertical position provider tells when. No state of a running jump is kept in this class, so two
 * overlapping runs would act on the same collaborators.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "gameplay/positioning/IGroundLevelFollower.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/positioning/IJumpCalculator.h"
#include "gameplay/positioning/IJumpHeightProvider.h"
#include "gameplay/positioning/IJumpProvider.h"
#include "gameplay/positioning/IRootMotionSwitcher.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/IVerticalForcesProvider.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// The four jumps share one run: the end condition is armed at the call, the jump animation starts, and once its
// state has started the floor moves to the landing storey and the flight begins. A jump with no height from a
// floor the owner still stands on would never land: it ends when its animation has started, with no flight.
class JumpProvider : public virtual IJumpProvider, public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                           std::shared_ptr<IGroundLevelFollower>, std::shared_ptr<IGroundLevelProvider>,
                           std::shared_ptr<IJumpCalculator>, std::shared_ptr<IJumpHeightProvider>,
                           std::shared_ptr<IRootMotionSwitcher>, std::shared_ptr<IVelocityProvider>,
                           std::shared_ptr<IVerticalForcesProvider>, std::shared_ptr<IVerticalPositionProvider>>;
    using Interfaces = Platform::DI::List<IJumpProvider>;

    // The parameters stand in the order of the Inject list, so a change to one needs the same
    // change to the other.
    JumpProvider(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                 std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
                 std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                 std::shared_ptr<IJumpCalculator> jumpCalculator,
                 std::shared_ptr<IJumpHeightProvider> jumpHeightProvider,
                 std::shared_ptr<IRootMotionSwitcher> rootMotionSwitcher,
                 std::shared_ptr<IVelocityProvider> velocityProvider,
                 std::shared_ptr<IVerticalForcesProvider> verticalForcesProvider,
                 std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider);

    // Lands on sub-level Zero with a level change of 0.
    Platform::Async::Task<> JumpAsync(float jumpDistance, float jumpVelocity) override;
    // Also uses sub-level Zero, but passes the storey change on to the ground-level provider.
    Platform::Async::Task<> JumpAsync(float jumpDistance, float jumpVelocity, std::int32_t groundLevelChange) override;
    // Ends by height and not by landing, so the caller can go on while the owner is still in the
    // air.
    Platform::Async::Task<> JumpToVerticalPositionAsync(float jumpDistance, float jumpVelocity,
                                                        GroundSubLevel groundSubLevel, float verticalPosition) override;
    Platform::Async::Task<> JumpAsync(float jumpDistance, float jumpVelocity, GroundSubLevel groundSubLevel) override;

private:
    // The parameters are taken by value, so they live in the coroutine's frame across both waits.
    // The frame holds just a plain pointer to this object, which must therefore outlive the run.
    Platform::Async::Task<> RunJumpAsync(float jumpDistance, float jumpVelocity, GroundSubLevel groundSubLevel,
                                         std::int32_t groundLevelChange, Platform::Async::Task<> endCondition);

    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<IGroundLevelFollower> _groundLevelFollower;
    std::shared_ptr<IGroundLevelProvider> _groundLevelProvider;
    std::shared_ptr<IJumpCalculator> _jumpCalculator;
    // Written and then read back within one run; whoever else shares it sees the height of the
    // latest jump.
    std::shared_ptr<IJumpHeightProvider> _jumpHeightProvider;
    std::shared_ptr<IRootMotionSwitcher> _rootMotionSwitcher;
    // Receives the jump velocity before the height is calculated, and keeps it after the run.
    std::shared_ptr<IVelocityProvider> _velocityProvider;
    std::shared_ptr<IVerticalForcesProvider> _verticalForcesProvider;
    // Supplies the end conditions and also the grounded test that decides whether a jump without
    // height has a flight.
    std::shared_ptr<IVerticalPositionProvider> _verticalPositionProvider;
};

}  // namespace Kavu::Brask::Gameplay
