#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "animation/AnimatorPreviousState.h"
#include "animation/IAnimationBehavior.h"
#include "animation/IAnimationGroup.h"
#include "animation/IAnimationGroupProvider.h"
#include "animation/IAnimatorParametersProvider.h"
#include "animation/IAnimatorSetTransitionProvider.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation/IKavuAnimatorStates.h"
#include "animation/StateVocabularies.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations {

// The base of a character's state provider: it turns the behaviours' reports into the character's current state,
// the router's sets, the state events, the wrapper's completions and the groups' next draws.
template <class TAnimatorState>
class AnimatorStateProvider : public virtual IAnimatorStateProvider<TAnimatorState>,
                              public virtual Platform::DI::IDisposable,
                              public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IKavuAnimatorStates<TAnimatorState>>,
                                      std::shared_ptr<IAnimatorParametersProvider<TAnimatorState>>,
                                      std::shared_ptr<IAnimatorSetTransitionProvider<TAnimatorState>>,
                                      std::shared_ptr<IAnimationGroupProvider<TAnimatorState>>>;
    using Interfaces = Platform::DI::List<IAnimatorStateProvider<TAnimatorState>, Platform::DI::IDisposable>;

    AnimatorStateProvider(const AnimatorStateProvider&) = delete;
    AnimatorStateProvider& operator=(const AnimatorStateProvider&) = delete;

    Platform::Engine::EventView<TAnimatorState> StateStarted() override {
        return Platform::Engine::EventView(_stateStarted);
    }
    Platform::Engine::EventView<TAnimatorState> StateFinished() override {
        return Platform::Engine::EventView(_stateFinished);
    }
    Platform::Engine::EventView<TAnimatorState> StateAnimationFinished() override {
        return Platform::Engine::EventView(_stateAnimationFinished);
    }

    // The order is observable: what the subscribers and the resumed awaiters do runs before the re-draw, so they
    // still read the draw made before this start. A router error ends the start right there.
    void StartState(TAnimatorState state) override {
        _currentState = state;
        _animatorSetTransitionProvider->SetCurrentState(state);
        _stateStarted.Raise(state);
        _animatorStates->NotifyStateStarted(state);
        _previousState = AnimatorPreviousState<TAnimatorState>{state};
        SelectNextAnimations(state);
    }

    void FinishAnimation(TAnimatorState state) override {
        _stateAnimationFinished.Raise(state);
        _animatorStates->NotifyAnimationFinished(state);
    }

    void TryFirePreviousStateFinishedEvent() override {
        if (!_previousState) {
            return;
        }
        const auto previous = std::exchange(_previousState, std::nullopt)->PreviousState;
        _stateFinished.Raise(previous);
    }

    TAnimatorState CurrentState() const override { return _currentState; }

    // Runs before the character's animator is enabled, so every behaviour is bound before its first callback.
    void Initialize() override {
        _animationBehaviors = _animatorStates->GetBehaviours();
        const auto self = std::dynamic_pointer_cast<IAnimatorStateProvider<TAnimatorState>>(this->shared_from_this());
        for (const auto& behavior : _animationBehaviors) {
            behavior->SetStateProvider(self);
        }
    }

    // Drops every handler, so a wait still pending on these events is abandoned with the scope instead of being
    // kept alive by a closure; the behaviours keep their provider, the behaviour list goes.
    void Dispose() override {
        _stateStarted.Clear();
        _stateFinished.Clear();
        _stateAnimationFinished.Clear();
        _animationBehaviors.clear();
    }

protected:
    AnimatorStateProvider(std::shared_ptr<IKavuAnimatorStates<TAnimatorState>> animatorStates,
                          std::shared_ptr<IAnimatorParametersProvider<TAnimatorState>> animatorParametersProvider,
                          std::shared_ptr<IAnimatorSetTransitionProvider<TAnimatorState>> animatorSetTransitionProvider,
                          std::shared_ptr<IAnimationGroupProvider<TAnimatorState>> animationGroupProvider)
        : _animationGroupProvider(std::move(animationGroupProvider)),
          _animatorParametersProvider(std::move(animatorParametersProvider)),
          _animatorSetTransitionProvider(std::move(animatorSetTransitionProvider)),
          _animatorStates(std::move(animatorStates)) {}

private:
    // Each row into the state names a parameter; the groups of that parameter that end in the state draw again,
    // once per row.
    void SelectNextAnimations(TAnimatorState state) {
        std::span<const Generated::Enums::Animators::Parameters::AnimatorParameter> parameters;
        if (!_animatorParametersProvider->TryGetByDestinationState(state, parameters)) {
            return;
        }
        for (const auto parameter : parameters) {
            std::span<const std::shared_ptr<IAnimationGroup<TAnimatorState>>> groups;
            if (!_animationGroupProvider->TryGetAnimationGroups(parameter, groups)) {
                continue;
            }
            for (const auto& group : groups) {
                group->SelectNextAnimation();
            }
        }
    }

    std::shared_ptr<IAnimationGroupProvider<TAnimatorState>> _animationGroupProvider;
    std::shared_ptr<IAnimatorParametersProvider<TAnimatorState>> _animatorParametersProvider;
    std::shared_ptr<IAnimatorSetTransitionProvider<TAnimatorState>> _animatorSetTransitionProvider;
    std::shared_ptr<IKavuAnimatorStates<TAnimatorState>> _animatorStates;
    std::vector<std::shared_ptr<IAnimationBehavior<TAnimatorState>>> _animationBehaviors;
    std::optional<AnimatorPreviousState<TAnimatorState>> _previousState;
    Platform::Engine::Event<TAnimatorState> _stateStarted;
    Platform::Engine::Event<TAnimatorState> _stateFinished;
    Platform::Engine::Event<TAnimatorState> _stateAnimationFinished;
    TAnimatorState _currentState{};
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorStateProvider)

}  // namespace Kavu::Brask::Core::Animations
