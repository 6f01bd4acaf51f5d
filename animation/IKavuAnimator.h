#pragma once

#include <cstdint>
#include <memory>

#include "animation/IAnimatorStateTasks.h"
#include "core/utils/ICanBeEnabled.h"
#include "platform/di/List.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

namespace Kavu::Brask::Generated::Enums::Animators::Parameters {
// The animators' parameter vocabulary (name hashes); only named here.
enum class AnimatorParameter : std::int32_t;
}  // namespace Kavu::Brask::Generated::Enums::Animators::Parameters

namespace Kavu::Brask::Core::Animations {

template <class TAnimatorState = void>
struct IKavuAnimator;

// A character's animator wrapper: on and off, mirror, parameter pulses and slow motion.
template <>
struct IKavuAnimator<void> : public virtual Utils::ICanBeEnabled,
                             public virtual Gameplay::Tutorials::Presenters::ISlowMotionPresenter {
    using Bases = Platform::DI::List<Utils::ICanBeEnabled, Gameplay::Tutorials::Presenters::ISlowMotionPresenter>;

    virtual void EnableMirror(bool value) = 0;
    virtual void SetParameter(Generated::Enums::Animators::Parameters::AnimatorParameter parameter) = 0;
};

// Typed by the character's state vocabulary: commands whose record completes when the state starts and when its
// animation finishes.
template <class TAnimatorState>
struct IKavuAnimator : public virtual IKavuAnimator<> {
    using Bases = Platform::DI::List<IKavuAnimator<>>;

    virtual std::shared_ptr<IAnimatorStateTasks<TAnimatorState>> CrossFade(TAnimatorState state, bool immediate) = 0;
    virtual std::shared_ptr<IAnimatorStateTasks<TAnimatorState>> Play(TAnimatorState state) = 0;
};

}  // namespace Kavu::Brask::Core::Animations
