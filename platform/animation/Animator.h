#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/animation/AnimatorOverrideAsset.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Platform::Animation {

class AnimationLayer;

// The engine's animator: one layer of a controller's states, stepped in the animation phase. Commands are
// recorded on the `animator` channel by name; CrossFade and Play take effect at the next step, a later command
// of the frame replacing an earlier one. Disabled, it does nothing and goes on where it stopped when enabled.
class Animator : public Engine::Component {
public:
    Animator();
    ~Animator() override;

    // A controller of another base makes new behaviour instances and enters its default state at the next step;
    // a variant of the current base keeps the instances, the state and its time, and changes only clips, from
    // the next step.
    void SetController(std::shared_ptr<const AnimatorControllerAsset> controller);
    void SetController(std::shared_ptr<const AnimatorOverrideAsset> variant);
    // The base controller; empty before the first SetController.
    std::shared_ptr<const AnimatorControllerAsset> Controller() const;
    // The variant last set on the current base; empty when the base itself was set.
    std::shared_ptr<const AnimatorOverrideAsset> Variant() const;

    // By name hash. A parameter the controller lacks, or one of another type, is ignored and logged; reading it
    // gives 0.
    void SetInteger(std::int32_t hash, std::int32_t value);
    void SetBool(std::int32_t hash, bool value);
    void SetFloat(std::int32_t hash, float value);
    std::int32_t GetInteger(std::int32_t hash) const;
    bool GetBool(std::int32_t hash) const;
    float GetFloat(std::int32_t hash) const;

    void CrossFade(std::int32_t stateHash, float seconds);
    void Play(std::int32_t stateHash);

    float Speed() const { return _speed; }
    void SetSpeed(float value);
    // Hides Component::SetEnabled so that the command is recorded.
    void SetEnabled(bool value);
    bool FootStabilisation() const { return _footStabilisation; }
    void SetFootStabilisation(bool value);

    // Layer 0 only; any other layer is never in transition.
    bool IsInTransition(int layer) const;
    // Hash 0 before the first state is entered.
    StateInfo CurrentState() const;

    // The last step's root motion and the root pose it advanced; the object itself never moves.
    Engine::Vector3 DeltaPosition() const { return _deltaPosition; }
    Engine::Quaternion DeltaRotation() const { return _deltaRotation; }
    // The object's pose until the first step or write.
    Engine::Vector3 RootPosition() const;
    Engine::Quaternion RootRotation() const;
    void SetRootPosition(Engine::Vector3 value);
    void SetRootRotation(Engine::Quaternion value);

    // The behaviour instances of kind T on the current controller, in state order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetBehaviours() const {
        std::vector<std::shared_ptr<T>> found;
        if (!_runtime) {
            return found;
        }
        for (const auto& state : _runtime->states) {
            for (const auto& behaviour : state.behaviours) {
                if (auto typed = std::dynamic_pointer_cast<T>(behaviour)) {
                    found.push_back(std::move(typed));
                }
            }
        }
        return found;
    }

    void OnWake() override;
    void OnDestroy() override;

private:
    friend class AnimationLayer;

    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        double exitTime = 0.0;
        float duration = 0.0f;
    };
    struct State {
        const AnimatorStateDefinition* definition = nullptr;
        std::int32_t hash = 0;
        const AnimationClip* clip = nullptr;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
        std::vector<Transition> transitions;
    };
    struct Parameter {
        std::int32_t hash = 0;
        const AnimatorParameterDefinition* definition = nullptr;
        float value = 0.0f;
    };
    // Everything made from one base: its states with their behaviour instances and transitions.
    struct Runtime {
        std::shared_ptr<const AnimatorControllerAsset> controller;
        // In the controller's order; conditions refer to them by index.
        std::vector<Parameter> parameters;
        std::shared_ptr<const AnimatorOverrideAsset> variant;
        std::vector<State> states;
        std::vector<Transition> anyStateTransitions;
        int defaultState = 0;
    };
    // One visit of a state: a cross-fade into the current state makes a second visit of the same state.
    struct Visit {
        const State* state = nullptr;
        double time = 0.0;
        bool advanced = false;
        // Whether the root has made this visit's turn on the spot, if its state has one.
        bool turned = false;
    };
    enum class CommandKind { None, Play, CrossFade };
    struct Command {
        CommandKind kind = CommandKind::None;
        std::int32_t hash = 0;
        float seconds = 0.0f;
    };

    enum class Callback { Entered, Updated, Exited };

    // The eight stages of one step (AnimatorStep.cpp). Every stage that calls out returns false when a callback
    // replaced the controller or destroyed the animator, which ends the step.
    void Step(double dt);
    bool ApplyCommand(const Runtime& runtime, Command command);
    bool StartCrossFade(const Runtime& runtime, const State& target, float seconds);
    void Advance(Visit& visit, double scaledDt) const;
    bool UpdateVisits(const Runtime& runtime);
    bool EndBlendIfDone(const Runtime& runtime);
    bool TestTransitions(const Runtime& runtime);
    bool Holds(const Transition& transition) const;
    bool FireEvents(const Runtime& runtime, const State& state, double from, double to, bool first);
    bool FireEvent(const Runtime& runtime, const State& state, const AnimationEventDefinition& event);
    void MoveRoot(const Runtime& runtime, float dt);
    bool Enter(const Runtime& runtime, Visit visit);
    bool Exit(const Runtime& runtime, Visit visit);
    // Each behaviour in its own guard.
    bool CallBehaviours(const Runtime& runtime, const Visit& visit, Callback callback);
    bool StillRuns(const Runtime& runtime) const { return _runtime.get() == &runtime; }
    std::string GuardSubject() const;

    void Record(std::string verb, Engine::LogFields fields) const;
    void Ignore(std::string command, std::string what, std::string name, std::string reason) const;
    std::string StateName(std::int32_t hash) const;
    std::string ParameterName(std::int32_t hash) const;
    const State* FindState(std::int32_t hash) const;
    Parameter* FindParameter(std::int32_t hash);
    const Parameter* FindParameter(std::int32_t hash) const;
    bool SetParameter(const char* command, std::int32_t hash, ParameterType type, float value, std::string text);
    void Queue(Command command, Engine::LogFields fields, const char* verb);
    // Checks the asset whole before anything changes, so that a refused controller leaves the animator as it was.
    static std::shared_ptr<Runtime> BuildRuntime(const std::shared_ptr<const AnimatorControllerAsset>& controller);
    static void CheckVariant(const AnimatorOverrideAsset& variant);
    static void ApplyClips(Runtime& runtime, const std::shared_ptr<const AnimatorOverrideAsset>& variant);
    void Install(std::shared_ptr<Runtime> runtime);
    void InitialiseRoot();

    std::shared_ptr<Runtime> _runtime;
    std::shared_ptr<const AnimatorOverrideAsset> _pendingVariant;
    bool _variantPending = false;
    Visit _current;
    Visit _source;
    bool _blending = false;
    double _blendElapsed = 0.0;
    double _blendDuration = 0.0;
    Command _pending;
    float _speed = 1.0f;
    bool _footStabilisation = false;
    bool _registered = false;
    bool _rootInitialised = false;
    Engine::Vector3 _rootPosition;
    Engine::Quaternion _rootRotation;
    Engine::Vector3 _deltaPosition;
    Engine::Quaternion _deltaRotation;
};

}  // namespace Kavu::Platform::Animation
