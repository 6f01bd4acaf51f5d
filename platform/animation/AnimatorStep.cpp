// One animator step, in the order of its eight stages. The step runs the game's callbacks, any of which may give
// commands (kept for the next step), replace the controller or destroy the animator (either ends this step).

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeindex>
#include <utility>

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::Animation {

namespace {

// Times are sums of many small steps; a point that a sum meets within this much counts as reached, so that a
// 0.25 s blend at 10 ms steps ends at its 25th step whatever the rounding.
constexpr double Tolerance = 1e-9;

const char* CallbackName(int callback) {
    switch (callback) {
        case 0:
            return "OnStateEntered";
        case 1:
            return "OnStateUpdated";
        default:
            return "OnStateExited";
    }
}

}  // namespace

void Animator::Step(double dt) {
    if (!_runtime) {
        return;
    }
    // Held for the whole step: a callback that replaces the controller must not free what this step walks.
    const auto runtime = _runtime;
    if (_variantPending) {
        ApplyClips(*runtime, std::exchange(_pendingVariant, nullptr));
        _variantPending = false;
    }
    InitialiseRoot();
    // (1) No current state: the first step, or a controller of another base.
    if (_current.state == nullptr) {
        _current = Visit{&runtime->states[static_cast<std::size_t>(runtime->defaultState)]};
        if (!Enter(*runtime, _current)) {
            return;
        }
    }
    // (2)
    const auto command = std::exchange(_pending, Command{});
    if (command.kind != CommandKind::None && !ApplyCommand(*runtime, command)) {
        return;
    }
    // (3)
    const double scaledDt = dt * static_cast<double>(_speed);
    const auto* advanced = _current.state;
    const double from = _current.time;
    const bool first = !_current.advanced;
    Advance(_current, scaledDt);
    const double to = _current.time;
    if (_blending) {
        Advance(_source, scaledDt);
        _blendElapsed += scaledDt;
    }
    // (4), (5)
    if (!UpdateVisits(*runtime) || !EndBlendIfDone(*runtime)) {
        return;
    }
    // (6) A command given by a callback of this step wins over the asset's transitions at the next step.
    if (!_blending && command.kind == CommandKind::None && _pending.kind == CommandKind::None &&
        !TestTransitions(*runtime)) {
        return;
    }
    // (7), (8)
    if (!FireEvents(*runtime, *advanced, from, to, first)) {
        return;
    }
    MoveRoot(*runtime, static_cast<float>(dt));
}

bool Animator::ApplyCommand(const Runtime& runtime, Command command) {
    auto* target = FindState(command.hash);
    if (target == nullptr) {
        // Only a controller set since the command can have lost its state.
        Ignore(command.kind == CommandKind::Play ? "Play" : "CrossFade", "state", std::to_string(command.hash),
               "unknown state");
        return true;
    }
    if (command.kind == CommandKind::CrossFade) {
        return StartCrossFade(runtime, *target, command.seconds);
    }
    const auto previous = _current;
    const auto source = _source;
    const bool blending = _blending;
    _current = Visit{target};
    _source = {};
    _blending = false;
    if (!Enter(runtime, _current) || !Exit(runtime, previous)) {
        return false;
    }
    return !blending || Exit(runtime, source);
}

bool Animator::StartCrossFade(const Runtime& runtime, const State& target, float seconds) {
    const auto previous = _current;
    const auto oldSource = _source;
    const bool wasBlending = _blending;
    _current = Visit{&target};
    _source = previous;
    _blending = true;
    _blendElapsed = 0.0;
    _blendDuration = static_cast<double>(seconds);
    if (!Enter(runtime, _current)) {
        return false;
    }
    return !wasBlending || Exit(runtime, oldSource);
}

void Animator::Advance(Visit& visit, double scaledDt) const {
    const double rate = scaledDt * static_cast<double>(visit.state->definition->speed);
    const double seconds = static_cast<double>(visit.state->clip->seconds);
    if (seconds > 0.0) {
        visit.time += rate / seconds;
    } else if (rate > 0.0) {
        // A clip of no length is played through at once; dividing would give a NaN that no threshold passes.
        visit.time = std::max(visit.time, 1.0);
    }
    visit.advanced = true;
}

bool Animator::UpdateVisits(const Runtime& runtime) {
    if (_blending && !CallBehaviours(runtime, _source, Callback::Updated)) {
        return false;
    }
    return CallBehaviours(runtime, _current, Callback::Updated);
}

bool Animator::EndBlendIfDone(const Runtime& runtime) {
    if (!_blending || _blendElapsed + Tolerance < _blendDuration) {
        return true;
    }
    const auto source = std::exchange(_source, Visit{});
    _blending = false;
    return Exit(runtime, source);
}

bool Animator::Holds(const Transition& transition) const {
    if (transition.hasExitTime && _current.time + Tolerance < transition.exitTime) {
        return false;
    }
    for (const auto& condition : transition.conditions) {
        const float value = _runtime->parameters[static_cast<std::size_t>(condition.parameter)].value;
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value != 0.0f;
                break;
            case ConditionMode::IfNot:
                holds = value == 0.0f;
                break;
            case ConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case ConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case ConditionMode::NotEquals:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::TestTransitions(const Runtime& runtime) {
    for (const auto* list : {&_current.state->transitions, &runtime.anyStateTransitions}) {
        for (const auto& transition : *list) {
            if (Holds(transition)) {
                return StartCrossFade(runtime, runtime.states[static_cast<std::size_t>(transition.to)],
                                      transition.duration);
            }
        }
    }
    return true;
}

bool Animator::FireEvents(const Runtime& runtime, const State& state, double from, double to, bool first) {
    const auto& clip = *state.clip;
    if (clip.events.empty() || to <= from) {
        return true;
    }
    // Once per loop: the loops whose point lies in (from, to], or [from, to] on a visit's first advance.
    const double lastLoop = clip.loop ? std::floor(to + Tolerance) : 0.0;
    const double firstLoop = clip.loop ? std::max(0.0, std::floor(from - Tolerance)) : 0.0;
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        for (const auto& event : clip.events) {
            const double point = loop + static_cast<double>(event.normalizedTime);
            const bool after = first ? point + Tolerance >= from : point > from + Tolerance;
            if (after && point <= to + Tolerance && !FireEvent(runtime, state, event)) {
                return false;
            }
        }
    }
    return true;
}

bool Animator::FireEvent(const Runtime& runtime, const State& state, const AnimationEventDefinition& event) {
    Engine::LogFields fields{{"function", event.function}, {"state", state.definition->name}};
    if (!event.text.empty()) {
        fields.emplace_back("text", event.text);
    }
    Record("Event", std::move(fields));
    auto& engine = Engine::HeadlessEngine::Current();
    const auto& components = SceneObject().Components();
    bool received = false;
    // By index: a receiver may add components to this object.
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto component = components[i];
        for (const auto& row : component->AnimationEvents()) {
            if (row.function != event.function) {
                continue;
            }
            received = true;
            engine.Guard(event.function, *component, [&] { row.receive(*component, event.text); });
            if (!StillRuns(runtime)) {
                return false;
            }
        }
    }
    if (!received) {
        Engine::Log::Error(fmt::format("Animation event {} of {} on {} has no receiver", event.function,
                                       state.definition->name, SceneObject().Path()));
    }
    return StillRuns(runtime);
}

void Animator::MoveRoot(const Runtime& runtime, float dt) {
    float velocity = _current.state->definition->rootVelocity;
    if (_blending) {
        const float fraction =
            _blendDuration > 0.0 ? static_cast<float>(std::min(_blendElapsed / _blendDuration, 1.0)) : 1.0f;
        velocity = _source.state->definition->rootVelocity * (1.0f - fraction) + velocity * fraction;
    }
    _deltaRotation = Engine::Quaternion::Identity();
    // A turn on the spot is the first move of its visit: what the step's callbacks did to the root (a root set from
    // the path as root motion starts) comes first, and the turn is made from there.
    if (!_current.turned) {
        _current.turned = true;
        if (const float turn = _current.state->definition->rootTurnDegrees; turn != 0.0f) {
            _deltaRotation = Engine::Quaternion::AngleAxis(turn, Engine::Vector3::Up());
            _rootRotation = _rootRotation * _deltaRotation;
        }
    }
    _deltaPosition = (_rootRotation * Engine::Vector3::Forward()) * (velocity * dt * _speed);
    _rootPosition += _deltaPosition;
    auto& engine = Engine::HeadlessEngine::Current();
    const auto& components = SceneObject().Components();
    for (std::size_t i = 0; i < components.size() && StillRuns(runtime); ++i) {
        const auto component = components[i];
        engine.Guard("OnAnimatorMove", *component, [&] { component->OnAnimatorMove(); });
    }
}

bool Animator::Enter(const Runtime& runtime, Visit visit) {
    Record("Enter", {{"state", visit.state->definition->name}});
    return CallBehaviours(runtime, visit, Callback::Entered);
}

bool Animator::Exit(const Runtime& runtime, Visit visit) {
    Record("Exit", {{"state", visit.state->definition->name}});
    return CallBehaviours(runtime, visit, Callback::Exited);
}

bool Animator::CallBehaviours(const Runtime& runtime, const Visit& visit, Callback callback) {
    const StateInfo info{visit.state->hash, static_cast<float>(visit.time)};
    for (const auto& behaviour : visit.state->behaviours) {
        // The engine guard, with the behaviour's own type in the error line; the subject is made only on a failure.
        try {
            switch (callback) {
                case Callback::Entered:
                    behaviour->OnStateEntered(*this, info, 0);
                    break;
                case Callback::Updated:
                    behaviour->OnStateUpdated(*this, info, 0);
                    break;
                case Callback::Exited:
                    behaviour->OnStateExited(*this, info, 0);
                    break;
            }
        } catch (...) {
            const StateBehaviour& failed = *behaviour;
            Engine::HeadlessEngine::Current().ReportException(CallbackName(static_cast<int>(callback)), GuardSubject(),
                                                              Text::TypeName(std::type_index(typeid(failed))),
                                                              std::current_exception());
        }
        if (!StillRuns(runtime)) {
            return false;
        }
    }
    return true;
}

}  // namespace Kavu::Platform::Animation
