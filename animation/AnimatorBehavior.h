#pragma once

#include <memory>
#include <utility>

#include "animation/AnimationEvent.h"
#include "animation/AnimatorStateInfoExtensions.h"
#include "animation/IAnimationBehavior.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation/StateVocabularies.h"
#include "core/utils/logs/KavuException.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/di/List.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Animations {

// The state behaviour of a character's vocabulary: per visit of its state it reports the state's start at the
// first update, the animation's finish at 80 % (or at the exit when that comes first), and on entry the end of the
// state that started before. One instance serves one state at a time, so the flags are the instance's own.
template <class TAnimatorState>
class AnimatorBehavior : public Platform::Animation::StateBehaviour, public virtual IAnimationBehavior<TAnimatorState> {
public:
    using Interfaces = Platform::DI::List<IAnimationBehavior<TAnimatorState>>;

    static constexpr float FireStateStartedAfterPercent = 0.0f;
    static constexpr float FireAnimationFinishedAfterPercent = 80.0f;

    AnimatorBehavior(const AnimatorBehavior&) = delete;
    AnimatorBehavior& operator=(const AnimatorBehavior&) = delete;

    void OnStateEntered(Platform::Animation::Animator& animator, const Platform::Animation::StateInfo&, int) override {
        ThrowIfUnbound(animator);
        _stateProvider->TryFirePreviousStateFinishedEvent();
    }

    void OnStateUpdated(Platform::Animation::Animator& animator, const Platform::Animation::StateInfo& stateInfo,
                        int) override {
        ThrowIfUnbound(animator);
        const float percent = stateInfo.normalizedTime * 100.0f;
        const auto state = AnimatorStateInfoExtensions::ToAnimatorState<TAnimatorState>(stateInfo);
        _stateStartedEvent.TryFire(state, percent);
        _stateAnimationFinishedEvent.TryFire(state, percent);
    }

    void OnStateExited(Platform::Animation::Animator& animator, const Platform::Animation::StateInfo& stateInfo,
                       int) override {
        ThrowIfUnbound(animator);
        const auto state = AnimatorStateInfoExtensions::ToAnimatorState<TAnimatorState>(stateInfo);
        _stateAnimationFinishedEvent.TryFire(state, 100.0f);
        _stateStartedEvent.Reset();
        _stateAnimationFinishedEvent.Reset();
    }

    void SetStateProvider(std::shared_ptr<IAnimatorStateProvider<TAnimatorState>> stateProvider) override {
        _stateProvider = std::move(stateProvider);
    }

protected:
    AnimatorBehavior()
        : _stateStartedEvent([this](TAnimatorState state) { _stateProvider->StartState(state); },
                             FireStateStartedAfterPercent),
          _stateAnimationFinishedEvent([this](TAnimatorState state) { _stateProvider->FinishAnimation(state); },
                                       FireAnimationFinishedAfterPercent) {}

private:
    // Updates and exits need the provider as much as the entry does; each reports the same error rather than
    // reaching through an empty reference.
    void ThrowIfUnbound(Platform::Animation::Animator& animator) const {
        if (!_stateProvider) {
            throw Utils::Logs::KavuException(
                "State provider is not set. Call SetStateProvider method before using this behavior")
                .SetData("animator", animator)
                .SetData("TAnimatorState", Platform::Text::TypeName<TAnimatorState>());
        }
    }

    AnimationEvent<TAnimatorState> _stateStartedEvent;
    AnimationEvent<TAnimatorState> _stateAnimationFinishedEvent;
    std::shared_ptr<IAnimatorStateProvider<TAnimatorState>> _stateProvider;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorBehavior)

}  // namespace Kavu::Brask::Core::Animations
