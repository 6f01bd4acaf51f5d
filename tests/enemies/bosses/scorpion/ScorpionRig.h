/*
 * Provides the fakes with which the scorpion tests surround the real boss code. What the code
 * asks, such as whether the boss is charged, is answered from public fields that a test may change
 * at any time. What the code commands is written to the engine's log, and commands that take time
 * hand out the task of a public completion source. A test therefore sets the fields, makes the
 * call, completes the sources in the order it wants and compares the log.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/IAnimatorStateTasks.h"
#include "animation/presenters/IAttackAnimationPresenter.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "enemies/bosses/scorpion/IScorpionBossPresenter.h"
#include "enemies/chasers/IChaserPositioner.h"
#include "gameplay/items/traps/electric/effects/controllers/surface/IElectricSurfaceEffectController.h"
#include "gameplay/positioning/IJumpProvider.h"
#include "persons/IPersonPresenter.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"
#include "platform/text/NumberText.h"

// Recording stand-ins for the scorpion boss's own parts: each writes `animator <subject> <verb> [fields]`, so a test
// reads the boss's moves in one ordered log with virtual timestamps; tasks stay pending until the test ends them.
namespace Kavu::Testing::Scorpion {

namespace Async = Platform::Async;
namespace Boss = Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion;
using ScorpionState = Brask::Generated::Enums::Animators::States::ScorpionBossAnimatorState;

// Looks up the current engine on each call, so the fakes hold no engine of their own and write to
// the one that is current when they are called.
inline void Write(const std::string& subject, const std::string& verb, Platform::Engine::LogFields fields = {}) {
    Platform::Engine::HeadlessEngine::Current().Record("animator", subject, verb, std::move(fields));
}

// Log fields are compared as text, so flags are written as the words that the tests expect.
inline const char* Flag(bool value) {
    return value ? "true" : "false";
}

// The boss's presentation as its users see it: the charge and the roof are set by the test.
class RecordingScorpionPresenter : public virtual Boss::Presenters::IScorpionBossPresenter,
                                   public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Boss::Presenters::IScorpionBossPresenter>;

    // Read anew on each call, so a test can change the charge between two calls on the same boss.
    // Neither ShowElectricSurface nor TurnOffElectricAsync touches the field: after a logged
    // turn-off the boss still counts as charged until the test says otherwise.
    bool IsElectric() const override { return electric; }
    bool IsOnTopOfBuilding() const override { return onTopOfBuilding; }
    Async::Task<> RageAsync() override {
        Write("Scorpion", "RageAsync");
        return rage.GetTask();
    }
    Async::Task<> ShowEffectAsync() override {
        Write("Scorpion", "ShowEffectAsync");
        // Already complete, unlike the rage and the turn-off, so the effect never holds up its
        // caller.
        return Async::CompletedTask();
    }
    void ShowElectricSurface(bool enabled) override {
        Write("Scorpion", "ShowElectricSurface", {{"enabled", Flag(enabled)}});
    }
    Async::Task<> TurnOffElectricAsync() override {
        Write("Scorpion", "TurnOffElectricAsync");
        return turnOff.GetTask();
    }

    // By default a test gets a charged boss on the roof and only switches off what it does not
    // want.
    bool electric = true;
    bool onTopOfBuilding = true;
    Async::CompletionSource<> rage;
    Async::CompletionSource<> turnOff;
};

// Comes into play a frame after the call, as the person presenter does.
class RecordingPersonPresenter : public virtual Brask::Gameplay::Items::Persons::IPersonPresenterImpl,
                                 public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::Items::Persons::IPersonPresenterImpl>;

    Async::Task<> PlayAsync() override {
        Write("Person", "PlayAsync");
        // A real wait for a frame rather than a completed task, which lets tests tell what happens
        // before the boss is in play from what happens after it.
        return Async::NextFrame();
    }
};

// Records `animator Jump JumpAsync distance= velocity= subLevel=`; the landing is the test's.
class RecordingJumpProvider : public virtual Brask::Gameplay::IJumpProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::IJumpProvider>;

    // The overloads that the boss is not expected to use throw at the call, so picking the wrong
    // one fails the test instead of passing as a jump.
    Async::Task<> JumpAsync(float, float) override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> JumpAsync(float, float, std::int32_t) override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> JumpToVerticalPositionAsync(float, float, Brask::Gameplay::GroundSubLevel, float) override {
        throw Platform::Engine::NotImplementedError();
    }
    Async::Task<> JumpAsync(float jumpDistance, float jumpVelocity, Brask::Gameplay::GroundSubLevel subLevel) override {
        // Whole numbers lose their fraction in the log: 10.0F is written as 10, while 2.2F stays
        // 2.2, and expectations have to be spelled that way.
        Write("Jump", "JumpAsync",
              {{"distance", Platform::Text::FormatFloat(jumpDistance)},
               {"velocity", Platform::Text::FormatFloat(jumpVelocity)},
               {"subLevel", Platform::Text::EnumName(subLevel)}});
        return landed.GetTask();
    }

    Async::CompletionSource<> landed;
};

// Records `animator AttackPresenter Attack immediate=`; the attack's finish is the test's.
class RecordingAttackPresenter : public virtual Brask::Core::Animations::Presenters::IAttackAnimationPresenter,
                                 public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Core::Animations::Presenters::IAttackAnimationPresenter>;

    // Start and finish are independent sources: completing finished leaves started pending, so
    // code that waits for both needs both completed.
    struct Tasks : public Brask::Core::Animations::IAnimatorStateTasks<> {
        Async::CompletionSource<> started;
        Async::CompletionSource<> finished;
        Async::Task<> Started() const override { return started.GetTask(); }
        Async::Task<> Finished() const override { return finished.GetTask(); }
    };

    std::shared_ptr<Brask::Core::Animations::IAnimatorStateTasks<>> Attack(bool immediate) override {
        Write("AttackPresenter", "Attack", {{"immediate", Flag(immediate)}});
        // Each call hands out the same pair of tasks, so once finished is completed, a further
        // attack comes back already finished.
        return attack;
    }

    std::shared_ptr<Tasks> attack = std::make_shared<Tasks>();
};

// Records `animator Surface <ShowEffect|SetEnabled enabled=>`.
class RecordingSurfaceEffect : public virtual Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Surface::
                                   IElectricSurfaceEffectController,
                               public virtual Platform::Engine::Managed {
public:
    void ShowEffect() override { Write("Surface", "ShowEffect"); }
    bool Enabled() const override { return enabled; }
    // Writes an entry even when the value stays the same, so repeated switching shows up in the
    // log.
    void SetEnabled(bool value) override {
        Write("Surface", "SetEnabled", {{"enabled", Flag(value)}});
        enabled = value;
    }

    bool enabled = false;
};

// Records `animator ChaserPositioner PositionAsync state= gap= behind=`; the state's start is the test's.
class RecordingChaserPositioner
    : public virtual Brask::Gameplay::Items::Persons::Chasers::IChaserPositioner<ScorpionState>,
      public virtual Platform::Engine::Managed {
public:
    Async::Task<> PositionAsync(ScorpionState state, float gapToPlayer, bool behind) override {
        Write("ChaserPositioner", "PositionAsync",
              {{"state", Platform::Text::EnumName(state)},
               {"gap", Platform::Text::FormatFloat(gapToPlayer)},
               {"behind", Flag(behind)}});
        return started.GetTask();
    }

    // Shared by all calls. Once it is completed, later placements pass straight through, so a test
    // that places the boss twice must assign a new source in between.
    Async::CompletionSource<> started;
};

}  // namespace Kavu::Testing::Scorpion
