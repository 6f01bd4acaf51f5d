#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/StateBehaviour.h"

namespace Kavu::Platform::Animation {

enum class ParameterType { Int, Bool, Float };

// A parameter of a controller, known to the animator by NameHash(name). Every value is kept as a float; a bool
// is 0 or 1.
struct AnimatorParameterDefinition {
    std::string name{};
    ParameterType type = ParameterType::Int;
    float defaultValue = 0.0f;
};

// At `normalizedTime` of each loop, the animator calls `function` with `text` on the components of its object.
struct AnimationEventDefinition {
    float normalizedTime = 0.0f;
    std::string function{};
    std::string text{};
};

// What a variant may replace on a state.
struct AnimationClip {
    float seconds = 1.0f;
    bool loop = false;
    std::vector<AnimationEventDefinition> events{};
};

// Makes one behaviour instance; content lists the game's class by `BehaviourFactory::Of<T>()`.
struct BehaviourFactory {
    std::function<std::shared_ptr<StateBehaviour>()> make;

    template <class T>
    static BehaviourFactory Of() {
        return {[] { return std::static_pointer_cast<StateBehaviour>(std::make_shared<T>()); }};
    }
};

struct AnimatorStateDefinition {
    std::string name{};
    AnimationClip clip{};
    float speed = 1.0f;
    // Metres per second along the facing, offered as root motion.
    float rootVelocity = 0.0f;
    // Degrees of yaw the root turns by, once, at the first root motion of a visit: a turn on the spot.
    float rootTurnDegrees = 0.0f;
    std::vector<BehaviourFactory> behaviours{};
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

// If and IfNot test a bool; the others compare an int or float parameter with the threshold.
struct TransitionCondition {
    std::string parameter{};
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr std::string_view AnyState = "";

    // A state's name, or AnyState.
    std::string from{};
    std::string to{};
    std::vector<TransitionCondition> conditions{};
    // When set, the transition also waits until the source's normalised time reaches it.
    std::optional<float> exitTime{};
    float duration = 0.25f;
};

// A state machine of one layer. Transitions are tested in asset order; an empty default state means the first.
struct AnimatorControllerAsset {
    std::string name{};
    std::vector<AnimatorParameterDefinition> parameters{};
    std::vector<AnimatorStateDefinition> states{};
    std::vector<AnimatorTransition> transitions{};
    std::string defaultState{};
};

}  // namespace Kavu::Platform::Animation
