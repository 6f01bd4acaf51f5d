/*
 * Gives a reaction its player: a runner whose distance follows the engine clock, and doubles for
 * the bar, cameras, modes, jumps and body that write what they are asked to do. Delays are public
 * fields read at the call, and the doubles that wait hold a RigClock that ends their tasks.
 * ScriptedInput also needs its taps queued ahead of the bars. Waits do not feed back into state: a
 * jump does not move the runner, and a landing does not change the body's height.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/positioning/GroundSubLevel.h"
#include "gameplay/positioning/IDistanceProvider.h"
#include "gameplay/positioning/IFallPresenter.h"
#include "gameplay/positioning/IJumpProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "persons/health/health/IDeathProvider.h"
#include "persons/health/hits/IPersonHitEffectController.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "tests/reactions/rig/RigClock.h"
#include "timing/input/IUserInputHandler.h"

namespace Kavu::Testing::Reactions {

namespace Gameplay = Brask::Gameplay;
namespace Players = Brask::Gameplay::Items::Persons::Players;
using Brask::Gameplay::Timings::Pendulum::Timings::Timing;

// The player running forward from distance 0 at `speed` units a second since the rig began: its distance is a
// function of the virtual time, so the real gap awaiter sees it at a known gap in every frame.
class MovingPerson : public virtual Gameplay::IDistanceProvider,
                     public virtual Gameplay::IVelocityProvider,
                     public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::IDistanceProvider, Gameplay::IVelocityProvider>;

    // The clock is read here, so the run is counted from the moment the object is made, whatever
    // the clock shows by then.
    explicit MovingPerson(float speed);

    // Read as the direction only: the distance still grows.
    bool backward = false;

    // Worked out at each call, so two reads at different clock times can differ with no update
    // step in between.
    float Distance() const override;
    // Places the runner there and counts on from now at the same speed.
    void SetDistance(float distance) override;
    // The path runs along x here: that coordinate becomes the distance and the others are ignored.
    void SetClosestPoint(Platform::Engine::Vector3 position) override;
    // Added to the distance reached by now: 10 units run and a delta of 3 give 13, and the run
    // goes on from there.
    void IncreaseDistance(float distanceDelta) override;
    float Velocity() const override { return _speed; }
    // From now on at the new speed, on from where it is.
    void SetVelocity(float value) override;
    bool BackwardDirection() const override { return backward; }
    // Throws for either value. A test that needs the backward direction sets the backward field,
    // which changes the answer of BackwardDirection() and raises no event.
    void SetBackwardDirection(bool value) override;
    Platform::Engine::EventView<> VelocityChanged() override { return Platform::Engine::EventView(_velocityChanged); }
    Platform::Engine::EventView<const Gameplay::DirectionChangedEventArgs&> DirectionChanged() override {
        return Platform::Engine::EventView(_directionChanged);
    }

private:
    float _speed;
    // Belongs with _originUs: the distance was _origin at clock time _originUs. Changing one
    // without the other makes the runner leap.
    float _origin = 0.0F;
    std::int64_t _originUs;
    Platform::Engine::Event<> _velocityChanged;
    Platform::Engine::Event<const Gameplay::DirectionChangedEventArgs&> _directionChanged;
};

// One scripted tap: its judgement, given `afterMs` after the bar starts.
struct Tap {
    Timing timing = Timing::Perfect;
    std::int64_t afterMs = 100;
};

// Answers each bar with the next scripted tap, writing `Input ShownBar|HiddenBar pendulum [presenters]` when the
// bar starts and `Input Tapped timing` with the judgement.
class ScriptedInput : public virtual Gameplay::Timings::Input::IUserInputAwaiter,
                      public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::Timings::Input::IUserInputAwaiter>;

    explicit ScriptedInput(std::shared_ptr<RigClock> clock) : _clock(std::move(clock)) {}

    // Used from the front, one per bar, by both overloads. A bar that finds it empty throws, so a
    // test queues at least as many taps as the reaction opens bars.
    std::deque<Tap> taps;

    // Written as HiddenBar. The presenter is noted as present or absent and is not called.
    Platform::Async::Task<Timing> AwaitUserInputAsync(
        Gameplay::Timings::Pendulum::PendulumKind pendulumKind,
        std::shared_ptr<Gameplay::Tutorials::Presenters::ITutorialPresenter> tutorialPresenter) override;
    // Written as ShownBar with the number of presenters, which are not called either.
    Platform::Async::Task<Timing> AwaitUserInputAsync(
        Gameplay::Timings::Pendulum::PendulumKind pendulumKind,
        std::vector<std::shared_ptr<Gameplay::Tutorials::Presenters::ISlowMotionPresenter>> slowMotionPresenters)
        override;

private:
    // Called after the bar's line is written, so a bar with no tap scripted still shows in the log
    // before the exception.
    Platform::Async::Task<Timing> Answer();
    static Platform::Async::Task<Timing> AnswerAfter(Platform::Async::Task<> tapped, Timing timing);

    std::shared_ptr<RigClock> _clock;
};

// Writes `Camera <operation>`; the switches that return a task complete at once.
class RigCameras : public virtual Players::IPlayerCameraPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Players::IPlayerCameraPresenter>;

    void SetBrokenElectricFenceCamera() override { Write("Camera", "SetBrokenElectricFenceCamera"); }
    void SetDownhillCamera() override { Write("Camera", "SetDownhillCamera"); }
    void SetKillNearDownhillCamera() override { Write("Camera", "SetKillNearDownhillCamera"); }
    void SetWallCamera() override { Write("Camera", "SetWallCamera"); }
    void SetKillNearWallCamera() override { Write("Camera", "SetKillNearWallCamera"); }
    void SetChasmCamera() override { Write("Camera", "SetChasmCamera"); }
    // The backward field is written even when false, which tells this overload from the one
    // without an argument.
    void SetRunCamera(bool backward) override { Write("Camera", "SetRunCamera", {{"backward", Text(backward)}}); }
    void SetDodgeRunCamera() override { Write("Camera", "SetDodgeRunCamera"); }
    void SetRunCamera() override { Write("Camera", "SetRunCamera"); }
    void SetStandUpCamera() override { Write("Camera", "SetStandUpCamera"); }
    Platform::Async::Task<> SetFightCameraAsync() override { return Switched("SetFightCameraAsync"); }
    Platform::Async::Task<> SetFightTutorialCameraAsync() override { return Switched("SetFightTutorialCameraAsync"); }
    void SetFightPendulumCamera() override { Write("Camera", "SetFightPendulumCamera"); }
    void SetEnemyBehindCamera() override { Write("Camera", "SetEnemyBehindCamera"); }
    void SetScorpionBossCamera() override { Write("Camera", "SetScorpionBossCamera"); }
    void SetEnemyCamera() override { Write("Camera", "SetEnemyCamera"); }
    void SetPlayerFpvCamera() override { Write("Camera", "SetPlayerFpvCamera"); }
    Platform::Async::Task<> SetDogIntroCameraAsync() override { return Switched("SetDogIntroCameraAsync"); }
    void SetDogDistantCamera() override { Write("Camera", "SetDogDistantCamera"); }
    void SetCenterCamera() override { Write("Camera", "SetCenterCamera"); }

private:
    static Platform::Async::Task<> Switched(const char* operation);
};

// The player's mode switches and runner: each writes `Mode <operation> [lookBack]` and completes after `ms`.
class RigModes : public virtual Players::IPlayerGameplayModePresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Players::IPlayerGameplayModePresenter>;

    explicit RigModes(std::shared_ptr<RigClock> clock) : _clock(std::move(clock)) {}

    // Even at 0 a mode switch goes through the clock instead of returning a ready-made task.
    std::int64_t ms = 0;

    Platform::Async::Task<> ApplyInjuredAnimationsAsync() override { return Done("ApplyInjuredAnimationsAsync"); }
    Platform::Async::Task<> ApplyBoFightingAnimationsAsync() override { return Done("ApplyBoFightingAnimationsAsync"); }
    Platform::Async::Task<> TakeRoadSignAsync() override { return Done("TakeRoadSignAsync"); }
    Platform::Async::Task<> ShowDeathEffectAsync() override { return Done("ShowDeathEffectAsync"); }
    // Writes lookBack even when false, so its line differs from that of the overload below.
    Platform::Async::Task<> RunAsync(bool lookBack) override;
    Platform::Async::Task<> RunAsync() override { return Done("RunAsync"); }

private:
    // Writes the call with its fields and returns the clock's task, whose end line carries the
    // operation plus Done: RunAsync, then RunAsyncDone. The fields go with the start line alone.
    Platform::Async::Task<> Done(const std::string& operation, Platform::Engine::LogFields fields = {});

    std::shared_ptr<RigClock> _clock;
};

// Jumps and falls: each writes `Jump <operation> ...` or `Fall FallAsync ...` at the call and `Jump Landed` or
// `Fall Landed` after `ms`.
class RigJumps : public virtual Gameplay::IJumpProvider,
                 public virtual Gameplay::IFallPresenter,
                 public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::IJumpProvider, Gameplay::IFallPresenter>;

    explicit RigJumps(std::shared_ptr<RigClock> clock) : _clock(std::move(clock)) {}

    // Time in the air for each kind of jump. The distance and velocity passed in are written but
    // do not change it.
    std::int64_t jumpMs = 300;
    // Kept apart from jumpMs, so a test can make a fall outlast a jump or the reverse.
    std::int64_t fallMs = 300;

    Platform::Async::Task<> JumpAsync(float jumpDistance, float jumpVelocity) override;
    Platform::Async::Task<> JumpAsync(float jumpDistance, float jumpVelocity, std::int32_t groundLevelChange) override;
    // Passes its own operation name, since the default of Jump() would log it as JumpAsync.
    Platform::Async::Task<> JumpToVerticalPositionAsync(float jumpDistance, float jumpVelocity,
                                                        Gameplay::GroundSubLevel groundSubLevel,
                                                        float verticalPosition) override;
    Platform::Async::Task<> JumpAsync(float jumpDistance, float jumpVelocity,
                                      Gameplay::GroundSubLevel groundSubLevel) override;
    Platform::Async::Task<> FallAsync(Gameplay::GroundSubLevel groundSubLevel, std::int32_t groundLevelChange) override;

private:
    // The JumpAsync overloads rely on the default name and are told apart by their fields:
    // distance and velocity alone, or with levelChange or subLevel added. All jumps end with the
    // same landing line.
    Platform::Async::Task<> Jump(Platform::Engine::LogFields fields, const char* operation = "JumpAsync");

    std::shared_ptr<RigClock> _clock;
};

// The player's life, height and impact effects: `Death Die`, `Vertical AwaitGroundedAsync` then `Vertical Grounded`
// after `groundedMs`, `HitEffect Show hitPlace bloody`.
class RigBody : public virtual Brask::Gameplay::Items::Persons::Health::IDeathProviderImpl,
                public virtual Gameplay::IVerticalPositionProvider,
                public virtual Brask::Gameplay::Items::Persons::Hits::IPersonHitEffectController,
                public virtual Platform::Engine::Managed {
public:
    using Interfaces =
        Platform::DI::List<Brask::Gameplay::Items::Persons::Health::IDeathProvider, Gameplay::IVerticalPositionProvider,
                           Brask::Gameplay::Items::Persons::Hits::IPersonHitEffectController>;

    explicit RigBody(std::shared_ptr<RigClock> clock) : _clock(std::move(clock)) {}

    // Length of both waits below, the one for a height and the one for the ground.
    std::int64_t groundedMs = 200;
    // Cleared by Die(). A test may clear it beforehand, and Die() then writes its line without
    // raising Died().
    bool alive = true;

    bool IsAlive() const override { return alive; }
    Platform::Engine::EventView<> Died() override { return Platform::Engine::EventView(_died); }
    void Die() override;

    // Height is fixed at 0 and the setters do nothing, so reading it after a set still gives 0.
    float VerticalPosition() const override { return 0.0F; }
    void SetVerticalPosition(float) override {}
    // Stays true even while a task from AwaitGroundedAsync() is pending, so code that polls this
    // sees no landing, while code that awaits the task does.
    bool IsGrounded() const override { return true; }
    float MinVerticalPosition() const override { return 0.0F; }
    Platform::Engine::EventView<> Grounded() override { return Platform::Engine::EventView(_grounded); }
    void SetMinVerticalPosition(float) override {}
    // The target is written, not compared: although the height is already 0, a target of 2 still
    // takes groundedMs.
    Platform::Async::Task<> AwaitVerticalPositionLessThanAsync(float targetPosition) override;
    Platform::Async::Task<> AwaitGroundedAsync() override;

    void Show(Brask::Gameplay::Items::Persons::Hits::HitPlace hitPlace, bool bloody) override;

private:
    std::shared_ptr<RigClock> _clock;
    Platform::Engine::Event<> _died;
    Platform::Engine::Event<> _grounded;
};

}  // namespace Kavu::Testing::Reactions
