#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "animation/AnimationUtils.h"
#include "animation/AnimatorStateTasks.h"
#include "animation/IAnimationBehavior.h"
#include "animation/IAnimatorStateTasks.h"
#include "animation/IKavuAnimator.h"
#include "animation/IKavuAnimatorStates.h"
#include "gameplay/positioning/IRootMotionController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/NameHash.h"
#include "platform/async/Cancellation.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations {

// KavuAnimator<> is the plain wrapper; KavuAnimator<TAnimatorState> the typed one of a character that moves by
// root motion, derived from KavuNoRootMotionAnimator<TAnimatorState>. The three share this file because the
// generic one derives, through the middle class, from its non-generic twin.
template <class TAnimatorState = void>
class KavuAnimator;

// Wraps the engine animator of one character scope; the animator starts disabled, with foot stabilisation on.
template <>
class KavuAnimator<void> : public virtual IKavuAnimator<>,
                           public virtual Platform::DI::IDisposable,
                           public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::Animation::Animator>>;
    using Interfaces = Platform::DI::List<IKavuAnimator<>, Platform::DI::IDisposable>;

    // The name hash of the animator's bool parameter "Mirror".
    static constexpr std::int32_t Mirror = Platform::Animation::NameHash("Mirror");
    // A parameter pulse lasts this long, in milliseconds of game time.
    static constexpr std::int64_t ParameterPulseMs = 2000;

    explicit KavuAnimator(std::shared_ptr<Platform::Animation::Animator> animator);

    void EnableMirror(bool value) override;
    // Sets the integer parameter to 1 and, unless the wrapper is disposed first, back to 0 after the pulse.
    void SetParameter(Generated::Enums::Animators::Parameters::AnimatorParameter parameter) override;
    bool Enabled() const override;
    void SetEnabled(bool value) override;
    // Speed = percentage / 100 for 0 to 100; anything else throws and leaves the speed.
    void SlowMotion(std::int32_t percentage) override;
    void FinishSlowMotion() override;
    // Skips the pending parameter resets.
    void Dispose() override;

protected:
    const std::shared_ptr<Platform::Animation::Animator>& Animator() const { return _animator; }

private:
    std::shared_ptr<Platform::Animation::Animator> _animator;
    Platform::Async::CancellationSource _cancellationTokenSource;
};

// The typed wrapper of a character that moves without root motion.
template <class TAnimatorState>
class KavuNoRootMotionAnimator : public KavuAnimator<>,
                                 public virtual IKavuAnimator<TAnimatorState>,
                                 public virtual IKavuAnimatorStates<TAnimatorState> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::Animation::Animator>>;
    using Interfaces = Platform::DI::List<IKavuAnimator<TAnimatorState>, IKavuAnimatorStates<TAnimatorState>,
                                          Platform::DI::IDisposable>;
    using Tasks = std::shared_ptr<IAnimatorStateTasks<TAnimatorState>>;

    explicit KavuNoRootMotionAnimator(std::shared_ptr<Platform::Animation::Animator> animator)
        : KavuAnimator<>(std::move(animator)) {}

    // The immediate flag means nothing without root motion.
    Tasks CrossFade(TAnimatorState state, bool immediate) override {
        static_cast<void>(immediate);
        if (!Animator()->IsAlive()) {
            return std::make_shared<AnimatorStateTasks<TAnimatorState>>(state, Platform::Async::CompletedTask(),
                                                                        Platform::Async::CompletedTask());
        }
        return Command(state, [&] {
            Animator()->CrossFade(static_cast<std::int32_t>(state), AnimationUtils::DefaultTransitionDuration);
        });
    }

    Tasks Play(TAnimatorState state) override {
        return Command(state, [&] { Animator()->Play(static_cast<std::int32_t>(state)); });
    }

    std::vector<std::shared_ptr<IAnimationBehavior<TAnimatorState>>> GetBehaviours() const override {
        return Animator()->template GetBehaviours<IAnimationBehavior<TAnimatorState>>();
    }

    void NotifyStateStarted(TAnimatorState state) override { _stateStarted.Raise(state); }
    void NotifyAnimationFinished(TAnimatorState state) override { _animationFinished.Raise(state); }

    // Also drops the pending one-shot handlers: their tasks are abandoned, so a coroutine still awaiting a command
    // of a disposed scope is dropped instead of being kept by the handler's completion source.
    void Dispose() override {
        KavuAnimator<>::Dispose();
        _stateStarted.Clear();
        _animationFinished.Clear();
    }

private:
    using StateEvent = Platform::Engine::Event<TAnimatorState>;

    template <class F>
    Tasks Command(TAnimatorState state, F&& give) {
        Platform::Async::CompletionSource<> started;
        Platform::Async::CompletionSource<> finished;
        const auto finishedId = Subscribe(_animationFinished, state, finished);
        const auto startedId = Subscribe(_stateStarted, state, started);
        try {
            give();
        } catch (const std::exception&) {
            // A refused command leaves no handler waiting for it.
            _animationFinished.Unsubscribe(finishedId);
            _stateStarted.Unsubscribe(startedId);
            throw;
        }
        return std::make_shared<AnimatorStateTasks<TAnimatorState>>(state, started.GetTask(), finished.GetTask());
    }

    // A one-shot handler: at the first report of its own state it unsubscribes itself, then completes its source.
    // It holds the wrapper weakly, so a pending command keeps nothing alive but its source.
    Platform::Engine::SubscriptionId Subscribe(StateEvent& event, TAnimatorState awaited,
                                               Platform::Async::CompletionSource<> source) {
        auto id = std::make_shared<Platform::Engine::SubscriptionId>();
        std::weak_ptr<Platform::Engine::Managed> weak = weak_from_this();
        *id = event.Subscribe([weak, &event, id, awaited, source](TAnimatorState state) mutable {
            if (state != awaited) {
                return;
            }
            if (const auto alive = weak.lock()) {
                event.Unsubscribe(*id);
            }
            source.TrySetResult();
        });
        return *id;
    }

    StateEvent _stateStarted;
    StateEvent _animationFinished;
};

// The typed wrapper of a character that moves by root motion: an immediate cross-fade first asks the root-motion
// component to hold the position along the path during the transition.
template <class TAnimatorState>
class KavuAnimator : public KavuNoRootMotionAnimator<TAnimatorState> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::Animation::Animator>,
                                      std::shared_ptr<Gameplay::IRootMotionController>>;
    using Tasks = typename KavuNoRootMotionAnimator<TAnimatorState>::Tasks;

    KavuAnimator(std::shared_ptr<Platform::Animation::Animator> animator,
                 std::shared_ptr<Gameplay::IRootMotionController> rootMotionController)
        : KavuNoRootMotionAnimator<TAnimatorState>(std::move(animator)),
          _rootMotionController(std::move(rootMotionController)) {}

    Tasks CrossFade(TAnimatorState state, bool immediate) override {
        if (immediate) {
            _rootMotionController->IgnoreHorizontalMoveDuringTransition();
        }
        return KavuNoRootMotionAnimator<TAnimatorState>::CrossFade(state, immediate);
    }

private:
    std::shared_ptr<Gameplay::IRootMotionController> _rootMotionController;
};

}  // namespace Kavu::Brask::Core::Animations
