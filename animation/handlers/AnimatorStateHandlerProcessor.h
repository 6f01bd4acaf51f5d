/*
 * Turns the three events of the animator state provider into calls on the handler found for the
 * state. StartAsync subscribes the private callbacks, and until it has run no event reaches them.
 * A start goes to the handler, then to the add-on processor, then to the subscribers of
 * StateHandled; a finish first stops the sound, then takes the same path without that event. The
 * end of an animation reaches the handler alone.
 */
#pragma once

#include <memory>
#include <utility>

#include "animation/IAnimatorStateProvider.h"
#include "animation/StateVocabularies.h"
#include "animation/handlers/IAnimatorStateAddonHandlerProcessor.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation/handlers/IAnimatorStateHandlerProcessor.h"
#include "core/di/enumerable/IEnumerableLazyResolver.h"
#include "core/di/keyed/KeyedMultipleProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "persons/IAnimationSoundController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Core::Animations::Handlers {

// Makes a character's movement and state sounds follow its animator: at every state event it finds the state's
// handler (the map is built at the first lookup) and lets the handler and the scope's add-on executors act.
template <class TAnimatorState>
class AnimatorStateHandlerProcessor
    : public DI::Keyed::KeyedMultipleProvider<
          TAnimatorState, DI::Enumerable::IEnumerableLazyResolver<IAnimatorStateHandler<TAnimatorState>>,
          IAnimatorStateHandler<TAnimatorState>>,
      public virtual IAnimatorStateHandlerProcessor,
      public virtual Platform::DI::IAsyncStartEntry {
public:
    using Handler = std::shared_ptr<IAnimatorStateHandler<TAnimatorState>>;
    using Handlers = DI::Enumerable::IEnumerableLazyResolver<IAnimatorStateHandler<TAnimatorState>>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<IAnimatorStateProvider<TAnimatorState>>, std::shared_ptr<Handlers>,
                           std::shared_ptr<IAnimatorStateAddonHandlerProcessor<TAnimatorState>>,
                           std::shared_ptr<Gameplay::IVelocityProvider>,
                           std::shared_ptr<Gameplay::Items::Persons::IAnimationSoundController>>;
    using Interfaces = Platform::DI::List<IAnimatorStateHandlerProcessor, Platform::DI::IAsyncStartEntry>;

    // The handler resolver goes to the keyed base, which answers the TryGet lookups below; the
    // other four collaborators stay here.
    AnimatorStateHandlerProcessor(
        std::shared_ptr<IAnimatorStateProvider<TAnimatorState>> animatorStateProvider,
        std::shared_ptr<Handlers> animatorStateHandlers,
        std::shared_ptr<IAnimatorStateAddonHandlerProcessor<TAnimatorState>> animatorStateAddonHandlerProcessor,
        std::shared_ptr<Gameplay::IVelocityProvider> velocityProvider,
        std::shared_ptr<Gameplay::Items::Persons::IAnimationSoundController> animationSoundController)
        : DI::Keyed::KeyedMultipleProvider<TAnimatorState, Handlers, IAnimatorStateHandler<TAnimatorState>>(
              std::move(animatorStateHandlers)),
          _animatorStateProvider(std::move(animatorStateProvider)),
          _animatorStateAddonHandlerProcessor(std::move(animatorStateAddonHandlerProcessor)),
          _velocityProvider(std::move(velocityProvider)),
          _animationSoundController(std::move(animationSoundController)) {}

    // The subscriptions last as long as the scope; the state provider's first report comes from the animator,
    // which runs only after this start.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken) override {
        _animatorStateProvider->StateStarted().Subscribe(
            Platform::Engine::BindWeak(this, &AnimatorStateHandlerProcessor::OnStateStarted));
        _animatorStateProvider->StateFinished().Subscribe(
            Platform::Engine::BindWeak(this, &AnimatorStateHandlerProcessor::OnStateFinished));
        _animatorStateProvider->StateAnimationFinished().Subscribe(
            Platform::Engine::BindWeak(this, &AnimatorStateHandlerProcessor::OnStateAnimationFinished));
        // The subscribing above is synchronous, so the task is already complete when it is
        // returned and the cancellation token goes unused.
        return Platform::Async::CompletedTask();
    }

    // Callers get a view of the event; raising it stays with OnStateStarted.
    Platform::Engine::EventView<bool> StateHandled() override { return Platform::Engine::EventView(_stateHandled); }

private:
    // A state without a handler stops the character, after the subscribers of StateHandled have heard of it.
    void OnStateStarted(TAnimatorState state) {
        // Starts empty, because a state without a handler still goes through the add-on processor
        // below, which accepts an empty one.
        Handler handler;
        const bool handled = this->TryGet(state, handler);
        // The handler acts before its add-ons, so an add-on has the last word on a value both set.
        // A FallAnimatorStateHandler that finds velocity 0 sets 4, and its empty VelocityOnStart
        // makes the velocity executor leave that 4 alone; under a plain
        // RootMotionAnimatorStateHandler the same executor sets 0 whatever came before.
        if (handled) {
            handler->HandleStateStarted();
        }
        _animatorStateAddonHandlerProcessor->HandleStateStarted(handler);
        _stateHandled.Raise(handled);
        if (!handled) {
            // Without a handler no add-on sets a velocity, so the one left by the previous state,
            // such as the 4 of a fall, would otherwise carry on. Coming after the event, it also
            // overrides a velocity that a subscriber has just set.
            _velocityProvider->SetVelocity(0.0f);
        }
    }

    // Every finish stops the animation-event sound, handled or not.
    void OnStateFinished(TAnimatorState state) {
        // Comes before the handler's callback, so a sound which that callback begins is not cut
        // off by this stop.
        _animationSoundController->Stop();
        Handler handler;
        if (this->TryGet(state, handler)) {
            handler->HandleStateFinished();
        }
        // Runs for an unhandled state too, with an empty handler; unlike a start, a finish neither
        // raises StateHandled nor touches the velocity here.
        _animatorStateAddonHandlerProcessor->HandleStateFinished(handler);
    }

    // Add-ons have no counterpart to this event, so a state without a handler passes unnoticed.
    void OnStateAnimationFinished(TAnimatorState state) {
        Handler handler;
        if (this->TryGet(state, handler)) {
            handler->HandleStateAnimationFinished();
        }
    }

    std::shared_ptr<IAnimatorStateProvider<TAnimatorState>> _animatorStateProvider;
    std::shared_ptr<IAnimatorStateAddonHandlerProcessor<TAnimatorState>> _animatorStateAddonHandlerProcessor;
    std::shared_ptr<Gameplay::IVelocityProvider> _velocityProvider;
    std::shared_ptr<Gameplay::Items::Persons::IAnimationSoundController> _animationSoundController;
    Platform::Engine::Event<bool> _stateHandled;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorStateHandlerProcessor)

}  // namespace Kavu::Brask::Core::Animations::Handlers
