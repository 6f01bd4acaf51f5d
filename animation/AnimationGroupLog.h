#pragma once

#include <cstdint>
#include <string_view>

#include "animation_tables/enums/animators/AnimatorParameter.h"

namespace Kavu::Brask::Core::Animations {

// The log texts of an animation group, made on the stack; out of line, so the formatting is compiled once rather
// than in every vocabulary's group.
struct AnimationGroupLog {
    static constexpr std::string_view LogCategory = "AnimationGroup";

    static void StartAnimation(std::string_view vocabulary,
                               Generated::Enums::Animators::Parameters::AnimatorParameter key,
                               std::int32_t randomValue);
    static void ResetAnimation(std::string_view vocabulary,
                               Generated::Enums::Animators::Parameters::AnimatorParameter key);
};

}  // namespace Kavu::Brask::Core::Animations
