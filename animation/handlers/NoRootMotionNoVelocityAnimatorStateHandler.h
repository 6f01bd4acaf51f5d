#pragma once

#include <optional>

#include "animation/StateVocabularies.h"
#include "animation/handlers/RootMotionAnimatorStateHandler.h"

namespace Kavu::Brask::Core::Animations::Handlers {

// A state moved by the path follower at the velocity it already has; leaving it hands the character back to root
// motion.
template <class TAnimatorState>
class NoRootMotionNoVelocityAnimatorStateHandler : public RootMotionAnimatorStateHandler<TAnimatorState> {
public:
    bool EnableRootMotion() const override { return false; }
    std::optional<float> VelocityOnStart() const override { return std::nullopt; }
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(NoRootMotionNoVelocityAnimatorStateHandler)

}  // namespace Kavu::Brask::Core::Animations::Handlers
