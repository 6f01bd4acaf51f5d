#pragma once

#include <optional>

#include "animation/StateVocabularies.h"
#include "animation/handlers/AnimatorStateHandler.h"
#include "animation/handlers/addons/IApplyRootMotionDuringStateAddon.h"
#include "animation/handlers/addons/IChangeVelocityOnStateStartAddon.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations::Handlers {

// A state moved by the animation: the path velocity drops to 0 and root motion runs while the state lasts.
template <class TAnimatorState>
class RootMotionAnimatorStateHandler : public AnimatorStateHandler<TAnimatorState>,
                                       public virtual Addons::IApplyRootMotionDuringStateAddon,
                                       public virtual Addons::IChangeVelocityOnStateStartAddon {
public:
    using Interfaces =
        Platform::DI::List<IAnimatorStateHandler<TAnimatorState>, Addons::IApplyRootMotionDuringStateAddon,
                           Addons::IChangeVelocityOnStateStartAddon>;

    bool EnableRootMotion() const override { return true; }
    float RootMotionVelocity() const override { return 0.0f; }
    // A velocity of 0, not the absence of one.
    std::optional<float> VelocityOnStart() const override { return 0.0f; }
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(RootMotionAnimatorStateHandler)

}  // namespace Kavu::Brask::Core::Animations::Handlers
