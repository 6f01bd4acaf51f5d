#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Groups {

// The destinations of one group, in the group's order, stored in place so that a table of groups stays a constant.
template <class TAnimatorState>
class AnimationGroupDestinations {
public:
    // The widest fan of any character (the scorpion boss's attacks).
    static constexpr std::size_t Capacity = 7;

    constexpr AnimationGroupDestinations(std::initializer_list<TAnimatorState> states) : _count(states.size()) {
        if (states.size() == 0 || states.size() > Capacity) {
            // In a constant table this is a compile error, not a run-time one.
            throw std::length_error("A group has one to seven destinations");
        }
        std::copy(states.begin(), states.end(), _states.begin());
    }

    // Lives as long as the table that holds it.
    constexpr std::span<const TAnimatorState> States() const { return {_states.data(), _count}; }

private:
    std::array<TAnimatorState, Capacity> _states{};
    std::size_t _count;
};

// One animation group of a character as data: a source state, the parameter that leaves it and the destinations
// its rows lead to. The name is the group's class name in the game's naming rule.
template <class TAnimatorState>
struct AnimationGroupRow {
    std::string_view name;
    TAnimatorState sourceState;
    Enums::Animators::Parameters::AnimatorParameter parameter;
    AnimationGroupDestinations<TAnimatorState> destinationStates;
};

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Groups
