/*
 * Declares the wall handler, whose single public operation splits into a climb and a bump. The two
 * remaining private tasks belong to the bump: one moves the camera early, the other times the
 * chaser's kill to the player's turn. The wall itself is passed along as an argument, so the
 * fields hold only collaborators and the scope token that ties the waits together.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/IAnimatorStateAwaiter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/items/traps/walls/path_items/IWall.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Walls {

// Perfect climbs over the wall; Bad bumps into it, and a chasing hobo kills the player there, else the player runs
// on looking back. What it starts without awaiting ends with the player's scope.
class WallHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using HoboChaser = Persons::Enemies::Hobos::Chasers::IHoboChaser;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>>,
                           std::shared_ptr<IPlayerGameplayModePresenter>,
                           std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>>,
                           std::shared_ptr<IPlayerCameraPresenter>, std::shared_ptr<Timings::Input::IUserInputAwaiter>,
                           std::shared_ptr<Gaps::IGapAwaiter>, std::shared_ptr<Animations::IPlayerAnimationPresenter>,
                           std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>,
                           Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // Parameters and Inject list run in the same order; keep them in step when a dependency
    // changes.
    WallHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> chaserProvider,
                std::shared_ptr<IPlayerGameplayModePresenter> gameplayModePresenter,
                std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
                std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
                std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter,
                std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                Platform::Async::CancellationToken scopeCancellation);

    // The item must be a wall. The task fails with an exception when the timing is neither Perfect
    // nor Bad, so a new timing value needs a branch of its own.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    // Completes when the climb has been requested, not when it has been played.
    Platform::Async::Task<> ClimbAsync(std::shared_ptr<Traps::Walls::PathItems::IWall> wall);
    // With a chaser it lasts until the closing animation has finished; without one it ends as soon
    // as the run has been set going again.
    Platform::Async::Task<> BumpAsync(std::shared_ptr<Traps::Walls::PathItems::IWall> wall);
    // Meant to be started and let go before the bump's own wait, since its gap of 8 is reached
    // earlier than 1.9.
    Platform::Async::Task<> SwitchKillNearWallCameraAtGapAsync(std::shared_ptr<Traps::Walls::PathItems::IWall> wall);
    // Takes the chaser itself, not the provider's result, so the caller has to check IsIssued
    // first. The kill is set off when the turn state starts, not when it ends.
    Platform::Async::Task<> KillOnTurnInStandUpAsync(std::shared_ptr<HoboChaser> chaser);

    // Asked for slot 0 in the bump only; a climb pays no attention to chasers.
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> _chaserProvider;
    // Used only to run on after a bump without a chaser.
    std::shared_ptr<IPlayerGameplayModePresenter> _gameplayModePresenter;
    // Used by the bump alone, for the end of the stop and for both the start and the end of the
    // turn.
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> _animatorStateAwaiter;
    std::shared_ptr<IPlayerCameraPresenter> _cameraPresenter;
    std::shared_ptr<Timings::Input::IUserInputAwaiter> _userInputAwaiter;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<Animations::IPlayerAnimationPresenter> _animationPresenter;
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    // Passed to every gap wait in the class, and checked by hand in the two tasks that are not
    // awaited.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Walls
