/*
 * Ties hobo animator states to what has to happen while they play: root motion, a running speed
 * and sound, distance detectors, floor following, turns and falls. Each handler names its states
 * through Keys and inherits the general behaviour from a base handler, overriding just what
 * differs. No state is claimed by two handlers here, and a new one should keep to that. One kill
 * can cross several handlers: DownhillKillSet belongs to the run, DownhillKillSetFall to the fall
 * and DownhillKillSetAttackJumpKill to the strike.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "animation/handlers/FallAnimatorStateHandler.h"
#include "animation/handlers/RootMotionAnimatorStateHandler.h"
#include "animation/handlers/TurnRootMotionAnimatorStateHandler.h"
#include "animation/handlers/addons/IEnableDistanceDetectorOnStateStartAddon.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "enemies/sounds/IEnemyAnimationSoundController.h"
#include "gameplay/positioning/IGroundLevelFollower.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"

// The hobos' five state handlers, shared by the four characters.

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations {
using HoboHandlerState = Generated::Enums::Animators::States::HoboAnimatorState;
}

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::Base {

// A running hobo moves by its animation at its run's speed and is heard running while the state lasts.
class RunHoboAnimatorStateHandler final
    : public Core::Animations::Handlers::RootMotionAnimatorStateHandler<HoboHandlerState> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Sounds::IEnemyAnimationSoundController>>;

    // Path units per second.
    static constexpr float RunVelocity = 2.0f;

    // The controller is kept and called on each state start and finish without a null check, so it
    // has to be a live object.
    explicit RunHoboAnimatorStateHandler(
        std::shared_ptr<Sounds::IEnemyAnimationSoundController> enemyAnimationSoundController);

    // Mixes whole sets, such as RivalSet, with single states, such as RivalSetRun.
    std::vector<HoboHandlerState> Keys() const override;
    // Holds a value in each case, so entering any of the run's states sets the speed to 2.0,
    // whatever it was before.
    std::optional<float> VelocityOnStart() const override { return RunVelocity; }
    void HandleStateStarted() override;
    void HandleStateFinished() override;

private:
    std::shared_ptr<Sounds::IEnemyAnimationSoundController> _enemyAnimationSoundController;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::Base

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::Sets::Run {

// Handles the hobo's opening set: root motion as in the run, but with the distance detectors
// switched on at its start. It does not override the velocity or the start and finish steps, so
// those stay as the base has them and no running sound is started here.
class RunSetEnemyAnimatorStateHandler final
    : public Core::Animations::Handlers::RootMotionAnimatorStateHandler<HoboHandlerState>,
      public virtual Core::Animations::Handlers::Addons::IEnableDistanceDetectorOnStateStartAddon {
public:
    using Interfaces = Platform::DI::List<
        Core::Animations::Handlers::IAnimatorStateHandler<HoboHandlerState>,
        Core::Animations::Handlers::Addons::IApplyRootMotionDuringStateAddon,
        Core::Animations::Handlers::Addons::IChangeVelocityOnStateStartAddon,
        Core::Animations::Handlers::Addons::IEnableDistanceDetectorOnStateStartAddon>;

    // One state alone; the running that follows inside the set, InitialSetRun, belongs to
    // RunHoboAnimatorStateHandler.
    std::vector<HoboHandlerState> Keys() const override { return {HoboHandlerState::InitialSet}; }
    // The detector addon is named in Interfaces beside the root motion ones; this answer and that
    // entry belong together.
    bool EnableDistanceDetectorsOnStateStart() const override { return true; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::Sets::Run

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::Sets::DownhillKill {

// The strike after the jump down a downhill lands on the lower floor, so the floor is followed from its start.
class AttackJumpKillDownhillKillSetAnimatorStateHandler final
    : public Core::Animations::Handlers::RootMotionAnimatorStateHandler<HoboHandlerState> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IGroundLevelFollower>>;

    // The follower is shared with its other holders, so enabling it here changes it for them too.
    explicit AttackJumpKillDownhillKillSetAnimatorStateHandler(
        std::shared_ptr<IGroundLevelFollower> groundLevelFollower);

    // Just the strike is listed: DownhillKillSet and DownhillKillSetFall have handlers of their
    // own, and neither of those enables the follower.
    std::vector<HoboHandlerState> Keys() const override {
        return {HoboHandlerState::DownhillKillSetAttackJumpKill};
    }
    // Switches the follower on and has no finish step to switch it off, so the setting outlasts
    // this state.
    void HandleStateStarted() override { _groundLevelFollower->SetEnabled(true); }

private:
    std::shared_ptr<IGroundLevelFollower> _groundLevelFollower;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::Sets::DownhillKill

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::Common::Turn {

// Adds nothing to the base turn but the choice of states, the turn in the rival set and the one
// after a failed rival attack.
class TurnRootMotionHoboAnimatorStateHandler final
    : public Core::Animations::Handlers::TurnRootMotionAnimatorStateHandler<HoboHandlerState> {
public:
    std::vector<HoboHandlerState> Keys() const override {
        return {HoboHandlerState::RivalSetTurn, HoboHandlerState::FailAttackRivalSetTurn};
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::Common::Turn

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::Common::Fall {

// Gives the base fall handler its two states, the falls of the downhill kill and the chasm kill.
// The constructors are inherited, so what the base asks for reaches it unchanged.
class FallEnemyAnimatorStateHandler final
    : public Core::Animations::Handlers::FallAnimatorStateHandler<HoboHandlerState> {
public:
    using FallAnimatorStateHandler::FallAnimatorStateHandler;

    std::vector<HoboHandlerState> Keys() const override {
        return {HoboHandlerState::DownhillKillSetFall, HoboHandlerState::ChasmKillSetFall};
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::Common::Fall
