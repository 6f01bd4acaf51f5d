#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorControllerAsset.h"

namespace Kavu::Platform::Animation {

struct ClipOverride {
    std::string state{};
    AnimationClip clip{};
};

// A variant of a base controller: the same states, parameters and transitions, with some clips replaced.
// Variants are resources, registered and found as AnimatorOverrideAsset under ResourcePath(name).
struct AnimatorOverrideAsset {
    static constexpr std::string_view ResourcePrefix = "AnimatorOverrides/";

    static std::string ResourcePath(std::string_view name) { return std::string(ResourcePrefix).append(name); }

    std::string name{};
    std::shared_ptr<const AnimatorControllerAsset> baseController{};
    std::vector<ClipOverride> clips{};
};

}  // namespace Kavu::Platform::Animation
