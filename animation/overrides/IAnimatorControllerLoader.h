#pragma once

#include <memory>
#include <string>

#include "platform/animation/AnimatorOverrideAsset.h"

namespace Kavu::Brask::Core::Animations::Overrides {

struct IAnimatorControllerLoader {
    virtual ~IAnimatorControllerLoader() = default;

    // The controller variant stored under the name; never empty.
    virtual std::shared_ptr<const Platform::Animation::AnimatorOverrideAsset> LoadAnimatorController(
        std::string overrideName) = 0;
};

}  // namespace Kavu::Brask::Core::Animations::Overrides
