#pragma once

#include <cstdint>

#include "core/utils/ICanBeEnabled.h"
#include "platform/di/List.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

namespace Kavu::Brask::Generated::Enums::Animators::Parameters {
// The animators' parameter vocabulary (name hashes); only named here.
enum class AnimatorParameter : std::int32_t;
}  // namespace Kavu::Brask::Generated::Enums::Animators::Parameters

namespace Kavu::Brask::Core::Animations {

// A character's animator wrapper: on and off, mirror, parameter pulses and slow motion.
struct IKavuAnimator : public virtual Utils::ICanBeEnabled,
                       public virtual Gameplay::Tutorials::Presenters::ISlowMotionPresenter {
    using Bases = Platform::DI::List<Utils::ICanBeEnabled, Gameplay::Tutorials::Presenters::ISlowMotionPresenter>;

    virtual void EnableMirror(bool value) = 0;
    virtual void SetParameter(Generated::Enums::Animators::Parameters::AnimatorParameter parameter) = 0;
};

}  // namespace Kavu::Brask::Core::Animations
