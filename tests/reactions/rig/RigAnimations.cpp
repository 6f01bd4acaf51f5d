/*
 * Plays back scripted delays in place of the player's real animator. A command or a state wait is
 * written to the log first, then its completion is scheduled on the shared RigClock, which writes
 * the second line when the delay runs out. Command scripts are queued and used up call by call,
 * while a state's script stays in force for every later wait.
 */
#include "tests/reactions/rig/RigAnimations.h"

#include "platform/text/Enum.h"

namespace Kavu::Testing::Reactions {

namespace Async = Platform::Async;
using Platform::Text::EnumName;

namespace {

// Holds both tasks from the moment of the command, so asking for Finished late, or twice, returns
// the same task and starts no new delay.
class ScriptedTasks : public Brask::Core::Animations::IAnimatorStateTasks<> {
public:
    ScriptedTasks(Async::Task<> started, Async::Task<> finished)
        : _started(std::move(started)), _finished(std::move(finished)) {}

    Async::Task<> Started() const override { return _started; }
    Async::Task<> Finished() const override { return _finished; }

private:
    Async::Task<> _started;
    Async::Task<> _finished;
};

}  // namespace

// Both delays count from the command, not one from the other: with the defaults of 10 and 500,
// Finished comes at 500 ms, not 510.
ScriptedAnimations::Tasks ScriptedAnimations::Command(const std::string& command, std::optional<bool> immediate,
                                                      std::optional<HitPlace> hitPlace) {
    Platform::Engine::LogFields fields;
    // An argument the command doesn't have leaves no field at all, and hitPlace always precedes
    // immediate, the order expected timelines rely on.
    if (hitPlace) {
        fields.emplace_back("hitPlace", EnumName(*hitPlace));
    }
    if (immediate) {
        fields.emplace_back("immediate", Text(*immediate));
    }
    Write("Animation", command, std::move(fields));
    const auto script = NextScript(command);
    auto started = _clock->After(script.startMs, "Animation", command + "Started");
    auto finished = _clock->After(script.finishMs, "Animation", command + "Finished");
    return std::make_shared<ScriptedTasks>(std::move(started), std::move(finished));
}

// With two scripts queued for Run, the first two calls take them in order and the third gets the
// defaults. Looking up an unscripted command just adds an empty queue.
AnimationScript ScriptedAnimations::NextScript(const std::string& command) {
    auto& queued = _scripts[command];
    if (queued.empty()) {
        return defaults;
    }
    const auto script = queued.front();
    queued.pop_front();
    return script;
}

Async::Task<> ScriptedStates::AwaitForStateStart(PlayerState stateToAwait) {
    Write("States", "AwaitStart", {{"state", EnumName(stateToAwait)}});
    return _clock->After(ScriptOf(stateToAwait).startMs, "States", "Started", {{"state", EnumName(stateToAwait)}});
}

// Forwards to the overload below, so a wait writes one AwaitFinish line whichever is called.
Async::Task<> ScriptedStates::AwaitForStateAnimationFinish(PlayerState stateToAwait) {
    return AwaitForStateAnimationFinish(stateToAwait, {});
}

// The token is not used: cancelling it neither ends nor shortens the wait.
Async::Task<> ScriptedStates::AwaitForStateAnimationFinish(PlayerState stateToAwait, Async::CancellationToken) {
    Write("States", "AwaitFinish", {{"state", EnumName(stateToAwait)}});
    return _clock->After(ScriptOf(stateToAwait).finishMs, "States", "Finished", {{"state", EnumName(stateToAwait)}});
}

// The first state alone decides the delay and the logged name; scripts of the others have no
// effect. An empty list writes nothing at the call and is scheduled at RigClock::Never.
Async::Task<> ScriptedStates::AwaitForAnyStateAnimationFinish(std::vector<PlayerState> statesToAwait,
                                                              Async::CancellationToken token) {
    if (statesToAwait.empty()) {
        return _clock->After(RigClock::Never, "States", "Finished");
    }
    return AwaitForStateAnimationFinish(statesToAwait.front(), std::move(token));
}

StateScript ScriptedStates::ScriptOf(PlayerState state) const {
    const auto found = _scripts.find(state);
    return found != _scripts.end() ? found->second : defaults;
}

// Only records the call; ScriptedStates does not learn of it, so state waits run on their scripts
// whatever the router was told.
void RecordingRouter::SetCurrentState(PlayerState state) {
    Write("Router", "SetCurrentState", {{"state", EnumName(state)}});
}

}  // namespace Kavu::Testing::Reactions
