/*
 * Keeps the record of a set's next attack and turns its gap into an interval on request. Create
 * builds the provider, subscribes it to the selector and loads the first record; after that each
 * selection event loads the next one through the same method. A provider constructed without
 * Create has no record, and asking it for an interval would dereference null.
 */
#pragma once

#include <memory>
#include <utility>

#include "animation/IAnimationSelector.h"
#include "animation/IAnimationSelectorProvider.h"
#include "animation/NextAnimationParameters.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/utils/logs/KavuException.h"
#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "persons/attack/gaps/IAttackGapProvider.h"
#include "persons/attack/parameters/IAttackAnimationParametersProvider.h"
#include "platform/async/Pooled.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps {

// The attack gap when neither person moves: the attack may start once the rival is at most the next attack's
// AnimationGap ahead. It follows the set's Attack selector, so its record is always that of the variant that
// plays next; it stops listening when it goes, as the selector lives as long as the scope.
template <class TAnimatorState>
class NoVelocityAttackGapProvider : public virtual IAttackGapProvider, public virtual Platform::Engine::Managed {
public:
    using SelectorProvider = Core::Animations::IAnimationSelectorProvider<TAnimatorState>;
    using ParametersProvider = Parameters::IAttackAnimationParametersProvider<TAnimatorState>;

    // Made through Create, which subscribes once the provider has an owner.
    NoVelocityAttackGapProvider(const SelectorProvider& animationSelectorProvider,
                                std::shared_ptr<ParametersProvider> attackAnimationParametersProvider,
                                TAnimatorState attackSet)
        : _animationSelector(animationSelectorProvider.GetAnimationSelector(
              attackSet, Generated::Enums::Animators::Parameters::AnimatorParameter::Attack)),
          _attackAnimationParametersProvider(std::move(attackAnimationParametersProvider)),
          _attackSet(attackSet) {}

    // An id of 0 means that no subscription was made, so there is nothing to undo. If loading the
    // first record throws inside Create, the id is already set and the subscription still ends
    // here.
    ~NoVelocityAttackGapProvider() override {
        if (_subscription != 0) {
            _animationSelector->NextAnimationSelected().Unsubscribe(_subscription);
        }
    }

    // A copy would hold the same subscription id, and destroying it would cut off the original.
    NoVelocityAttackGapProvider(const NoVelocityAttackGapProvider&) = delete;
    NoVelocityAttackGapProvider& operator=(const NoVelocityAttackGapProvider&) = delete;

    static std::shared_ptr<NoVelocityAttackGapProvider> Create(
        const SelectorProvider& animationSelectorProvider,
        std::shared_ptr<ParametersProvider> attackAnimationParametersProvider, TAnimatorState attackSet) {
        auto provider = std::make_shared<NoVelocityAttackGapProvider>(
            animationSelectorProvider, std::move(attackAnimationParametersProvider), attackSet);
        // Subscribing before the first load leaves no gap between the two in which a selection
        // could go unnoticed.
        provider->_subscription = provider->_animationSelector->NextAnimationSelected().Subscribe(
            Platform::Engine::BindWeak(provider.get(), &NoVelocityAttackGapProvider::OnNextAnimationSelected));
        // Loads the choice that the selector had made before the subscription; otherwise the
        // record would stay null until the next event.
        provider->SetNextAttackParameters();
        return provider;
    }

    // Each selection replaces the pointer, so a caller that holds an earlier record keeps that
    // one.
    std::shared_ptr<Parameters::IAttackParameters> NextAttackParameters() const override {
        return _nextAttackParameters;
    }

    std::shared_ptr<Gameplay::Gaps::GapInterval> GetAttackGapInterval() override {
        return Platform::Async::MakePooled<Gameplay::Gaps::LessThanGapInterval>(_nextAttackParameters->AnimationGap());
    }

private:
    // The event's argument is ignored and the selector asked again, so the first load and later
    // ones take the same path.
    void OnNextAnimationSelected(TAnimatorState) { SetNextAttackParameters(); }

    void SetNextAttackParameters() {
        // Only a placeholder for the call below to fill; if that call fails, the exception leaves
        // before the value is used.
        Core::Animations::NextAnimationParameters<TAnimatorState> next{TAnimatorState{}, 0};
        if (!_animationSelector->TryGetNextAnimation(next)) {
            throw Core::Utils::Logs::KavuException("Next animation not found")
                .SetData("TAnimatorState", Platform::Text::TypeName<TAnimatorState>())
                .SetData("AttackSet", _attackSet);
        }
        // Assigned last, so the previous record stays in place when the lookup throws.
        _nextAttackParameters = _attackAnimationParametersProvider->GetAttackAnimationParameters(next.NextAnimation());
    }

    std::shared_ptr<Core::Animations::IAnimationSelector<TAnimatorState>> _animationSelector;
    std::shared_ptr<ParametersProvider> _attackAnimationParametersProvider;
    // Kept for the exception's data; the selector was already chosen by it in the constructor.
    TAnimatorState _attackSet;
    std::shared_ptr<Parameters::IAttackParameters> _nextAttackParameters;
    Platform::Engine::SubscriptionId _subscription = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps
