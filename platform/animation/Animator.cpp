/*
 * Binds an animator to a controller asset and takes the game's requests for it. An asset is first
 * checked and turned into a runtime, which replaces the old one only when it is complete.
 * Parameters change at once, while a state change waits in a single slot and a variant of the same
 * controller is just marked as pending. Requests and refusals go to the engine's log, and a
 * refused parameter or state request changes nothing else. Waking joins the animation layer, whose
 * pass steps the animator; destruction leaves it.
 */
#include "platform/animation/Animator.h"

#include <utility>

#include "platform/animation/AnimationLayer.h"
#include "platform/animation/NameHash.h"
#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/NumberText.h"

namespace Kavu::Platform::Animation {

namespace {

using Engine::InvalidOperationError;

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// For a controller named Hero and the text "has no state" this gives "Animator controller Hero has
// no state".
std::string Refusal(const AnimatorControllerAsset& controller, const std::string& what) {
    return "Animator controller " + controller.name + " " + what;
}

}  // namespace

Animator::Animator() = default;

Animator::~Animator() = default;

// ---- Controllers

std::shared_ptr<Animator::Runtime> Animator::BuildRuntime(
    const std::shared_ptr<const AnimatorControllerAsset>& controller) {
    // Without a state the default index 0 chosen below would point at nothing.
    if (controller->states.empty()) {
        throw InvalidOperationError(Refusal(*controller, "has no state"));
    }
    // Built aside from _runtime, so a throw anywhere in this method leaves the running controller
    // as it was.
    auto runtime = std::make_shared<Runtime>();
    // Keeps the asset alive: the parameters and states below hold plain pointers into it.
    runtime->controller = controller;
    for (const auto& definition : controller->parameters) {
        const auto hash = NameHash(definition.name);
        // Compared by hash because setters and getters look parameters up by hash, where a second
        // match could never be reached.
        for (const auto& other : runtime->parameters) {
            if (other.hash == hash) {
                throw InvalidOperationError(Refusal(*controller, "has two parameters named " + definition.name));
            }
        }
        runtime->parameters.push_back(Parameter{hash, &definition, definition.defaultValue});
    }
    // Turns names into indices once, here, so that a misspelt name is refused when the controller
    // is set and not in the middle of play.
    const auto stateIndex = [&](const std::string& name) {
        for (std::size_t i = 0; i < controller->states.size(); ++i) {
            if (controller->states[i].name == name) {
                return static_cast<int>(i);
            }
        }
        throw InvalidOperationError(Refusal(*controller, "has no state named " + name));
    };
    const auto parameterIndex = [&](const std::string& name) {
        for (std::size_t i = 0; i < runtime->parameters.size(); ++i) {
            if (runtime->parameters[i].definition->name == name) {
                return static_cast<int>(i);
            }
        }
        throw InvalidOperationError(Refusal(*controller, "has no parameter named " + name));
    };
    for (const auto& definition : controller->states) {
        const auto hash = NameHash(definition.name);
        for (const auto& other : runtime->states) {
            if (other.hash == hash) {
                throw InvalidOperationError(Refusal(*controller, "has two states named " + definition.name));
            }
        }
        // Starts with the state's own clip; ApplyClips may point it at a variant's clip later.
        runtime->states.push_back(State{&definition, hash, &definition.clip, {}, {}});
    }
    // An empty name means the first state in the asset's order.
    runtime->defaultState = controller->defaultState.empty() ? 0 : stateIndex(controller->defaultState);
    for (const auto& definition : controller->transitions) {
        // The flag sets a missing exit time apart from an exit time of 0, as both store 0.0.
        Transition transition{stateIndex(definition.to),
                              {},
                              definition.exitTime.has_value(),
                              static_cast<double>(definition.exitTime.value_or(0.0f)),
                              definition.duration};
        for (const auto& condition : definition.conditions) {
            transition.conditions.push_back(
                Condition{parameterIndex(condition.parameter), condition.mode, condition.threshold});
        }
        // These belong to no single state and are kept in a list of their own; the others go to
        // the state they leave.
        if (definition.from == AnimatorTransition::AnyState) {
            runtime->anyStateTransitions.push_back(std::move(transition));
        } else {
            runtime->states[static_cast<std::size_t>(stateIndex(definition.from))].transitions.push_back(
                std::move(transition));
        }
    }
    // Last, once the asset is known to be sound: a factory that throws leaves nothing behind either.
    for (auto& state : runtime->states) {
        for (const auto& factory : state.definition->behaviours) {
            state.behaviours.push_back(factory.make());
        }
    }
    return runtime;
}

// Requires a base controller and, for each replaced clip, a state of that name in it. A variant
// that replaces "Jump" over a base with just "Idle" and "Run" is refused, where ApplyClips would
// pass over it silently.
void Animator::CheckVariant(const AnimatorOverrideAsset& variant) {
    if (!variant.baseController) {
        throw InvalidOperationError("Animator override " + variant.name + " has no base controller");
    }
    for (const auto& clip : variant.clips) {
        bool known = false;
        for (const auto& state : variant.baseController->states) {
            known = known || state.name == clip.state;
        }
        if (!known) {
            throw InvalidOperationError("Animator override " + variant.name + " replaces the clip of " + clip.state +
                                        ", which its base controller " + variant.baseController->name +
                                        " does not have");
        }
    }
}

// Works from the states' own clips each time, so nothing of an earlier variant remains. If one
// variant replaced "Run" and the next replaces just "Jump", "Run" is back on its own clip. A null
// variant restores them all, and of two replacements for one state the later wins.
void Animator::ApplyClips(Runtime& runtime, const std::shared_ptr<const AnimatorOverrideAsset>& variant) {
    for (auto& state : runtime.states) {
        state.clip = &state.definition->clip;
        if (!variant) {
            continue;
        }
        for (const auto& replacement : variant->clips) {
            if (replacement.state == state.definition->name) {
                state.clip = &replacement.clip;
            }
        }
    }
    // Also keeps the variant alive, since the states now point at clips inside it.
    runtime.variant = variant;
}

// The playing state points into the old runtime's states, and a pending variant was meant for the
// old controller, so both are dropped together with the blend.
void Animator::Install(std::shared_ptr<Runtime> runtime) {
    _runtime = std::move(runtime);
    _pendingVariant.reset();
    _variantPending = false;
    _current = {};
    _source = {};
    _blending = false;
    _blendElapsed = 0.0;
    _blendDuration = 0.0;
}

void Animator::SetController(std::shared_ptr<const AnimatorControllerAsset> controller) {
    if (!controller) {
        throw InvalidOperationError("An animator needs a controller");
    }
    // The same controller is not rebuilt: parameters, behaviours and the playing state stay. What
    // is asked for is the plain controller without a variant, so the pending variant is null while
    // the flag is set.
    if (_runtime && _runtime->controller == controller) {
        Record("SetController", {{"controller", controller->name}});
        _pendingVariant.reset();
        _variantPending = true;
        return;
    }
    // Built before the log entry, so a refused asset is neither recorded nor installed.
    auto runtime = BuildRuntime(controller);
    Record("SetController", {{"controller", controller->name}});
    Install(std::move(runtime));
}

void Animator::SetController(std::shared_ptr<const AnimatorOverrideAsset> variant) {
    if (!variant) {
        throw InvalidOperationError("An animator needs a controller");
    }
    // Comes before both paths, so a bad variant is refused even when its base controller is
    // already running.
    CheckVariant(*variant);
    // A variant of the running controller waits as pending and keeps the runtime. With another
    // base a new runtime is built, which puts the parameters at their defaults, and the clips are
    // replaced before it is installed.
    if (_runtime && _runtime->controller == variant->baseController) {
        Record("SetController", {{"controller", variant->name}});
        _pendingVariant = std::move(variant);
        _variantPending = true;
        return;
    }
    auto runtime = BuildRuntime(variant->baseController);
    ApplyClips(*runtime, variant);
    Record("SetController", {{"controller", variant->name}});
    Install(std::move(runtime));
}

std::shared_ptr<const AnimatorControllerAsset> Animator::Controller() const {
    return _runtime ? _runtime->controller : nullptr;
}

std::shared_ptr<const AnimatorOverrideAsset> Animator::Variant() const {
    // The flag decides, not the pointer: a pending null means the variant is about to be taken
    // off, and null is then the answer.
    if (_variantPending) {
        return _pendingVariant;
    }
    return _runtime ? _runtime->variant : nullptr;
}

// ---- Parameters

Animator::Parameter* Animator::FindParameter(std::int32_t hash) {
    // Before a controller is set there are no parameters, and each lookup ends in null.
    if (_runtime) {
        for (auto& parameter : _runtime->parameters) {
            if (parameter.hash == hash) {
                return &parameter;
            }
        }
    }
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(std::int32_t hash) const {
    // The cast is harmless to a const animator because the other overload just searches.
    return const_cast<Animator*>(this)->FindParameter(hash);
}

std::string Animator::ParameterName(std::int32_t hash) const {
    const auto* parameter = FindParameter(hash);
    // An unknown hash is shown as its decimal number, so that the log can still name it.
    return parameter != nullptr ? parameter->definition->name : std::to_string(hash);
}

// The common path of the typed setters. The value is stored as a float whatever the type, with a
// bool as 1 or 0, and the text is for the log alone. SetBool on an Int parameter logs "wrong
// type", returns false and leaves the value as it was.
bool Animator::SetParameter(const char* command, std::int32_t hash, ParameterType type, float value, std::string text) {
    auto* parameter = FindParameter(hash);
    if (parameter == nullptr) {
        Ignore(command, "parameter", std::to_string(hash), "unknown parameter");
        return false;
    }
    if (parameter->definition->type != type) {
        Ignore(command, "parameter", parameter->definition->name, "wrong type");
        return false;
    }
    Record(command, {{"parameter", parameter->definition->name}, {"value", std::move(text)}});
    parameter->value = value;
    return true;
}

void Animator::SetInteger(std::int32_t hash, std::int32_t value) {
    SetParameter("SetInteger", hash, ParameterType::Int, static_cast<float>(value), std::to_string(value));
}

void Animator::SetBool(std::int32_t hash, bool value) {
    SetParameter("SetBool", hash, ParameterType::Bool, value ? 1.0f : 0.0f, BoolText(value));
}

void Animator::SetFloat(std::int32_t hash, float value) {
    SetParameter("SetFloat", hash, ParameterType::Float, value, Text::FormatFloat(value));
}

std::int32_t Animator::GetInteger(std::int32_t hash) const {
    // Unlike the setters, the getters log nothing: an unknown parameter or one of another type
    // reads as zero or false.
    const auto* parameter = FindParameter(hash);
    return parameter != nullptr && parameter->definition->type == ParameterType::Int
               ? static_cast<std::int32_t>(parameter->value)
               : 0;
}

bool Animator::GetBool(std::int32_t hash) const {
    const auto* parameter = FindParameter(hash);
    return parameter != nullptr && parameter->definition->type == ParameterType::Bool && parameter->value != 0.0f;
}

float Animator::GetFloat(std::int32_t hash) const {
    const auto* parameter = FindParameter(hash);
    return parameter != nullptr && parameter->definition->type == ParameterType::Float ? parameter->value : 0.0f;
}

// ---- Commands

const Animator::State* Animator::FindState(std::int32_t hash) const {
    if (_runtime) {
        for (const auto& state : _runtime->states) {
            if (state.hash == hash) {
                return &state;
            }
        }
    }
    return nullptr;
}

std::string Animator::StateName(std::int32_t hash) const {
    const auto* state = FindState(hash);
    return state != nullptr ? state->definition->name : std::to_string(hash);
}

// Keeps one command at a time, the latest. Play of "Idle" followed by CrossFade to "Run" before
// the slot is emptied logs both commands, then "Ignored" for the Play with the reason "replaced".
// The first field must hold the state's name, as the refusals take it from there.
void Animator::Queue(Command command, Engine::LogFields fields, const char* verb) {
    // A refused command returns before the slot is touched, so one already waiting stays.
    if (!IsActiveAndEnabled()) {
        Ignore(verb, "state", fields.front().second, "disabled");
        return;
    }
    if (FindState(command.hash) == nullptr) {
        Ignore(verb, "state", fields.front().second, "unknown state");
        return;
    }
    Record(verb, std::move(fields));
    const auto replaced = std::exchange(_pending, command);
    if (replaced.kind != CommandKind::None) {
        Ignore(replaced.kind == CommandKind::Play ? "Play" : "CrossFade", "state", StateName(replaced.hash),
               "replaced");
    }
}

void Animator::CrossFade(std::int32_t stateHash, float seconds) {
    Queue(Command{CommandKind::CrossFade, stateHash, seconds},
          {{"state", StateName(stateHash)}, {"seconds", Text::FormatFloat(seconds)}}, "CrossFade");
}

void Animator::Play(std::int32_t stateHash) {
    Queue(Command{CommandKind::Play, stateHash, 0.0f}, {{"state", StateName(stateHash)}}, "Play");
}

void Animator::SetSpeed(float value) {
    Record("SetSpeed", {{"speed", Text::FormatFloat(value)}});
    _speed = value;
}

void Animator::SetEnabled(bool value) {
    Record("SetEnabled", {{"enabled", BoolText(value)}});
    // Qualified to reach the base class; a plain call would come back to this method.
    Component::SetEnabled(value);
}

void Animator::SetFootStabilisation(bool value) {
    _footStabilisation = value;
}

// ---- State

bool Animator::IsInTransition(int layer) const {
    // There is a single layer, 0; other numbers are never in transition.
    return layer == 0 && _blending;
}

StateInfo Animator::CurrentState() const {
    // No state has been entered since the controller was installed, or there is no controller.
    if (_current.state == nullptr) {
        return {};
    }
    return StateInfo{_current.state->hash, static_cast<float>(_current.time)};
}

void Animator::InitialiseRoot() {
    // Copies the transform once, at the first need; from then on the root keeps its own position
    // and rotation.
    if (!_rootInitialised) {
        _rootPosition = Transform().Position();
        _rootRotation = Transform().Rotation();
        _rootInitialised = true;
    }
}

Engine::Vector3 Animator::RootPosition() const {
    // Reading does not initialise: until then the answer follows the transform.
    return _rootInitialised ? _rootPosition : Transform().Position();
}

Engine::Quaternion Animator::RootRotation() const {
    return _rootInitialised ? _rootRotation : Transform().Rotation();
}

void Animator::SetRootPosition(Engine::Vector3 value) {
    // Must come before the assignment. It fills in the rotation as well, and run later it would
    // overwrite the position just set with the transform's.
    InitialiseRoot();
    _rootPosition = value;
}

void Animator::SetRootRotation(Engine::Quaternion value) {
    InitialiseRoot();
    _rootRotation = value;
}

// ---- Lifecycle and log

void Animator::OnWake() {
    _registered = true;
    // The layer keeps a weak pointer, so joining does not extend the animator's life.
    AnimationLayer::Current().Add(std::dynamic_pointer_cast<Animator>(shared_from_this()));
}

void Animator::OnDestroy() {
    // An animator that never woke has not joined the layer and has nothing to leave.
    if (_registered) {
        _registered = false;
        AnimationLayer::Current().Remove(*this);
    }
    // The behaviours may hold the game's services, which may hold this animator.
    _runtime.reset();
    _pendingVariant.reset();
    // Cleared along with the runtime, whose states it points into.
    _current = {};
    _source = {};
    _blending = false;
}

void Animator::Record(std::string verb, Engine::LogFields fields) const {
    Engine::HeadlessEngine::Current().Record("animator", SceneObject().Path(), std::move(verb), std::move(fields));
}

void Animator::Ignore(std::string command, std::string what, std::string name, std::string reason) const {
    // A Play refused on a disabled animator gives command "Play", the state's name under "state"
    // and reason "disabled".
    Record("Ignored",
           {{"command", std::move(command)}, {std::move(what), std::move(name)}, {"reason", std::move(reason)}});
}

std::string Animator::GuardSubject() const {
    // Once destroyed, the animator gives an empty text and does not ask its scene object for a
    // path.
    return IsDestroyed() ? std::string() : SceneObject().Path();
}

}  // namespace Kavu::Platform::Animation
