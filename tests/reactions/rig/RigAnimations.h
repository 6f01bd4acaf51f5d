#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/IAnimatorRouter.h"
#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IAnimatorStateTasks.h"
#include "animation/presenters/IAttackAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "platform/di/List.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Managed.h"
#include "tests/reactions/rig/RigClock.h"

namespace Kavu::Testing::Reactions {

using PlayerState = Brask::Generated::Enums::Animators::States::PlayerAnimatorState;

// When a command's state starts and its animation finishes, in ms after the command (RigClock's delays).
struct AnimationScript {
    std::int64_t startMs = 10;
    std::int64_t finishMs = 500;
};

// The player's animation commands: each writes `Animation <command> [hitPlace] immediate` at the call, then
// `Animation <command>Started` and `Animation <command>Finished` when its tasks complete. Each call of a command
// takes the next script queued for it, or the default.
class ScriptedAnimations
    : public virtual Brask::Gameplay::Items::Persons::Players::Animations::IPlayerAnimationPresenter,
      public virtual Brask::Core::Animations::Presenters::IAttackAnimationPresenter,
      public virtual Platform::Engine::Managed {
public:
    using Interfaces =
        Platform::DI::List<Brask::Gameplay::Items::Persons::Players::Animations::IPlayerAnimationPresenter>;
    using Tasks = std::shared_ptr<Brask::Core::Animations::IAnimatorStateTasks<>>;
    using HitPlace = Brask::Gameplay::Items::Persons::Hits::HitPlace;

    explicit ScriptedAnimations(std::shared_ptr<RigClock> clock) : _clock(std::move(clock)) {}

    void Script(const std::string& command, AnimationScript script) { _scripts[command].push_back(script); }
    AnimationScript defaults;

    Tasks Run(bool immediate) override { return Command("Run", immediate); }
    Tasks Fail(bool immediate) override { return Command("Fail", immediate); }
    Tasks Turn(bool immediate) override { return Command("Turn", immediate); }
    Tasks Forward() override { return Command("Forward", {}); }
    Tasks Kill(bool immediate) override { return Command("Kill", immediate); }
    Tasks Jump(bool immediate) override { return Command("Jump", immediate); }
    Tasks Fight() override { return Command("Fight", {}); }
    Tasks Backward() override { return Command("Backward", {}); }
    Tasks Die(HitPlace hitPlace, bool immediate) override { return Command("Die", immediate, hitPlace); }
    Tasks Die(bool immediate) override { return Command("Die", immediate); }
    Tasks HitReact(HitPlace hitPlace, bool immediate) override { return Command("HitReact", immediate, hitPlace); }
    Tasks Dodge(HitPlace hitPlace, bool immediate) override { return Command("Dodge", immediate, hitPlace); }
    Tasks Attack(bool immediate) override { return Command("Attack", immediate); }

private:
    Tasks Command(const std::string& command, std::optional<bool> immediate,
                  std::optional<HitPlace> hitPlace = std::nullopt);
    AnimationScript NextScript(const std::string& command);

    std::shared_ptr<RigClock> _clock;
    std::map<std::string, std::deque<AnimationScript>> _scripts;
};

// When an awaited state starts and its animation finishes, in ms after the wait begins.
struct StateScript {
    std::int64_t startMs = 100;
    std::int64_t finishMs = 100;
};

// Waits for the player's states: each wait writes `States Await<Start|Finish> state` at the call and
// `States <Started|Finished> state` when it completes, on the state's script or the default.
class ScriptedStates : public virtual Brask::Core::Animations::IAnimatorStateAwaiter<PlayerState>,
                       public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Core::Animations::IAnimatorStateAwaiter<PlayerState>>;

    explicit ScriptedStates(std::shared_ptr<RigClock> clock) : _clock(std::move(clock)) {}

    void Script(PlayerState state, StateScript script) { _scripts[state] = script; }
    StateScript defaults;

    Platform::Async::Task<> AwaitForStateStart(PlayerState stateToAwait) override;
    Platform::Async::Task<> AwaitForStateAnimationFinish(PlayerState stateToAwait) override;
    Platform::Async::Task<> AwaitForStateAnimationFinish(PlayerState stateToAwait,
                                                         Platform::Async::CancellationToken token) override;
    Platform::Async::Task<> AwaitForAnyStateAnimationFinish(std::vector<PlayerState> statesToAwait,
                                                            Platform::Async::CancellationToken token) override;

private:
    StateScript ScriptOf(PlayerState state) const;

    std::shared_ptr<RigClock> _clock;
    std::map<PlayerState, StateScript> _scripts;
};

// Writes `Router SetCurrentState state`.
class RecordingRouter : public virtual Brask::Core::Animations::IAnimatorRouter<PlayerState>,
                        public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Core::Animations::IAnimatorRouter<PlayerState>>;

    void SetCurrentState(PlayerState state) override;
};

}  // namespace Kavu::Testing::Reactions
