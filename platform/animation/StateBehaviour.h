#pragma once

#include <cstdint>

#include "platform/engine/Managed.h"

namespace Kavu::Platform::Animation {

class Animator;

// What a behaviour learns of the state it sits on: the state's short-name hash and its normalised time (1 = one
// full play of the clip; a looping state keeps growing past 1).
struct StateInfo {
    std::int32_t shortNameHash = 0;
    float normalizedTime = 0.0f;

    friend constexpr bool operator==(const StateInfo&, const StateInfo&) = default;
};

// The base of the game's state behaviours. The animator makes one instance per (state, behaviour) when a
// controller of a new base is set and calls it inside the engine guard.
class StateBehaviour : public virtual Engine::Managed {
public:
    ~StateBehaviour() override = default;

    virtual void OnStateEntered(Animator& animator, const StateInfo& stateInfo, int layer) {
        static_cast<void>(animator), static_cast<void>(stateInfo), static_cast<void>(layer);
    }
    virtual void OnStateUpdated(Animator& animator, const StateInfo& stateInfo, int layer) {
        static_cast<void>(animator), static_cast<void>(stateInfo), static_cast<void>(layer);
    }
    virtual void OnStateExited(Animator& animator, const StateInfo& stateInfo, int layer) {
        static_cast<void>(animator), static_cast<void>(stateInfo), static_cast<void>(layer);
    }

protected:
    StateBehaviour() = default;
};

}  // namespace Kavu::Platform::Animation
