#pragma once

#include <array>

#include "animation_tables/animators/transitions/groups/AnimationGroupRow.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Transitions::Groups::Girl {

// The animation groups of the girl of the hospital street, in registration order: one per source state and parameter of
// the rows, the destinations by ascending lower threshold of their rows.
inline constexpr auto GirlAnimatorAnimationGroups = [] {
    using Group = AnimationGroupRow<Enums::Animators::States::GirlAnimatorState>;
    using enum Enums::Animators::States::GirlAnimatorState;
    using enum Enums::Animators::Parameters::AnimatorParameter;
    return std::array{
        Group{.name = "GirlAnimatorFinalSetForwardAnimationGroup",
              .sourceState = FinalSet,
              .parameter = Forward,
              .destinationStates = {FinalSetWalkToStop}},
        Group{.name = "GirlAnimatorStreetSetFailAnimationGroup",
              .sourceState = StreetSet,
              .parameter = Fail,
              .destinationStates = {StreetSetBlock}},
        Group{.name = "GirlAnimatorStreetSetBlockFailAnimationGroup",
              .sourceState = StreetSetBlock,
              .parameter = Fail,
              .destinationStates = {StreetSetStumbleBack}},
    };
}();

}  // namespace Kavu::Brask::Generated::Animators::Transitions::Groups::Girl
