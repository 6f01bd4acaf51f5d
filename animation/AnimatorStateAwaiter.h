/*
 * Turns the state provider's events into tasks that can be awaited. A wait subscribes a handler
 * that carries a completion source, records the subscription in the pending list and hands back
 * the source's task. When a matching state is reported, the handler takes itself off both the
 * event and the list, then completes the task. The start wait looks at the current state first,
 * while the finish waits rely on future reports alone. Disposal unsubscribes whatever the list
 * still holds.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation/StateVocabularies.h"
#include "platform/async/Cancellation.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations {

// Each wait is one handler on the provider's events that removes itself when its state arrives. Disposal removes
// the pending ones: their sources go with them, so those tasks are abandoned and their awaiters dropped.
template <class TAnimatorState>
class AnimatorStateAwaiter : public virtual IAnimatorStateAwaiter<TAnimatorState>,
                             public virtual Platform::DI::IDisposable,
                             public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IAnimatorStateProvider<TAnimatorState>>>;
    using Interfaces = Platform::DI::List<IAnimatorStateAwaiter<TAnimatorState>, Platform::DI::IDisposable>;

    explicit AnimatorStateAwaiter(std::shared_ptr<IAnimatorStateProvider<TAnimatorState>> animatorStateProvider)
        : _animatorStateProvider(std::move(animatorStateProvider)) {}

    // A copy would hold the same subscription ids, and disposing either one would end the other's
    // waits.
    AnimatorStateAwaiter(const AnimatorStateAwaiter&) = delete;
    AnimatorStateAwaiter& operator=(const AnimatorStateAwaiter&) = delete;

    // Complete at once for the current state, however long ago it started.
    Platform::Async::Task<> AwaitForStateStart(TAnimatorState stateToAwait) override {
        // Without this test, a wait for the state already playing would hang until that state was
        // entered again.
        if (_animatorStateProvider->CurrentState() == stateToAwait) {
            return Platform::Async::CompletedTask();
        }
        Platform::Async::CompletionSource<> source;
        // The handler needs its own id, which Subscribe returns only after the closure is built,
        // so both share a cell that is filled by the assignment below.
        const auto id = std::make_shared<Platform::Engine::SubscriptionId>();
        // Weak, so that a handler stored in the provider's event doesn't keep this awaiter alive.
        std::weak_ptr<AnimatorStateAwaiter> weak = Self();
        *id = _animatorStateProvider->StateStarted().Subscribe([weak, id, stateToAwait, source](TAnimatorState state) {
            if (state != stateToAwait) {
                return;
            }
            if (const auto self = weak.lock()) {
                // Removal comes before completion, so whatever the completion resumes finds this
                // wait already gone.
                self->Remove(Kind::Started, *id);
            }
            // Captures are const in a non-mutable lambda, so the source is completed through a
            // copy.
            auto completing = source;
            completing.TrySetResult();
        });
        _pending.push_back({Kind::Started, *id});
        return source.GetTask();
    }

    Platform::Async::Task<> AwaitForStateAnimationFinish(TAnimatorState stateToAwait) override {
        return AwaitForStateAnimationFinish(stateToAwait, Platform::Async::CancellationToken());
    }

    Platform::Async::Task<> AwaitForStateAnimationFinish(TAnimatorState stateToAwait,
                                                         Platform::Async::CancellationToken token) override {
        return AwaitForAnyStateAnimationFinish({stateToAwait}, std::move(token));
    }

    // A finish reported before the call is not seen. A cancelled token ends the task at the next finish report of
    // any state; the handler stays until one of the states finishes.
    Platform::Async::Task<> AwaitForAnyStateAnimationFinish(std::vector<TAnimatorState> statesToAwait,
                                                            Platform::Async::CancellationToken token) override {
        Platform::Async::CompletionSource<> source;
        const auto id = std::make_shared<Platform::Engine::SubscriptionId>();
        std::weak_ptr<AnimatorStateAwaiter> weak = Self();
        // Duplicates collapse here. An empty list matches no state, so only cancellation can end
        // that task, and its handler stays until disposal.
        std::set<TAnimatorState> states(statesToAwait.begin(), statesToAwait.end());
        *id = _animatorStateProvider->StateAnimationFinished().Subscribe(
            [weak, id, states = std::move(states), token, source](TAnimatorState state) {
                auto completing = source;
                // There is no return after cancelling: if the reported state also matches, the
                // handler must still reach its removal below, and TrySetResult then comes second
                // to the cancellation.
                if (token.IsCancellationRequested()) {
                    completing.TrySetCanceled();
                }
                if (!states.contains(state)) {
                    return;
                }
                if (const auto self = weak.lock()) {
                    self->Remove(Kind::AnimationFinished, *id);
                }
                completing.TrySetResult();
            });
        _pending.push_back({Kind::AnimationFinished, *id});
        return source.GetTask();
    }

    void Dispose() override {
        // The list is emptied before the loop, so a second call finds nothing to unsubscribe.
        for (const auto& pending : std::exchange(_pending, {})) {
            Event(pending.kind).Unsubscribe(pending.id);
        }
    }

private:
    enum class Kind { Started, AnimationFinished };
    struct Pending {
        Kind kind;
        // Meaningful only together with the kind, which tells the event that issued it; Remove
        // therefore compares both.
        Platform::Engine::SubscriptionId id;
    };

    std::shared_ptr<AnimatorStateAwaiter> Self() {
        // The cast must be dynamic because Managed is a virtual base. The awaiter has to be owned
        // by a shared_ptr before the first wait.
        return std::dynamic_pointer_cast<AnimatorStateAwaiter>(this->shared_from_this());
    }

    Platform::Engine::EventView<TAnimatorState> Event(Kind kind) const {
        return kind == Kind::Started ? _animatorStateProvider->StateStarted()
                                     : _animatorStateProvider->StateAnimationFinished();
    }

    // The handler is running: the raise's snapshot keeps it, and its source, alive until it returns.
    void Remove(Kind kind, Platform::Engine::SubscriptionId id) {
        Event(kind).Unsubscribe(id);
        std::erase_if(_pending, [&](const Pending& pending) { return pending.kind == kind && pending.id == id; });
    }

    std::shared_ptr<IAnimatorStateProvider<TAnimatorState>> _animatorStateProvider;
    std::vector<Pending> _pending;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorStateAwaiter)

}  // namespace Kavu::Brask::Core::Animations
