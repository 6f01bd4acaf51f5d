/*
 * Turns an attack set into a fixed gap and the hit places that go with it, then waits for a target
 * to come within that gap. Each constructor builds a short-lived gap provider, with or without
 * velocities, and Take copies its two answers into the fields. AwaitGapAsync and IsGapMatch then
 * use the same stored interval, one as a wait and the other as a single test.
 */
#pragma once

#include <memory>
#include <utility>

#include "animation/IAnimationSelectorProvider.h"
#include "core/di/instances/ReachedFunc.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "persons/attack/gaps/AttackGapProvider.h"
#include "persons/attack/gaps/IAttackGapAwaiter.h"
#include "persons/attack/gaps/NoVelocityAttackGapProvider.h"
#include "persons/attack/parameters/IAttackAnimationParametersProvider.h"
#include "persons/path_items/IPerson.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps {

// Made for one attack: the interval and the hit places are taken once, at creation, so a later change of speed
// or of the selector's choice does not move it.
template <class TAnimatorState>
class AttackGapAwaiter : public virtual IAttackGapAwaiter, public virtual Platform::Engine::Managed {
public:
    using SelectorProvider = Core::Animations::IAnimationSelectorProvider<TAnimatorState>;
    using ParametersProvider = Parameters::IAttackAnimationParametersProvider<TAnimatorState>;

    // With the velocities of the owner and of the person it has reached.
    AttackGapAwaiter(TAnimatorState attackSet, std::shared_ptr<Gameplay::Gaps::IGapAwaiter> gapAwaiter,
                     const SelectorProvider& animationSelectorProvider,
                     std::shared_ptr<ParametersProvider> attackAnimationParametersProvider,
                     Core::DI::Instances::ReachedFunc<PathItems::IPerson> rivalVelocityProviderFunc,
                     std::shared_ptr<IVelocityProvider> velocityProvider)
        : _gapAwaiter(std::move(gapAwaiter)) {
        // The velocity provider wraps the one without velocities. Both are needed only until Take
        // has run, and the inner one ends its selector subscription when it is destroyed at the
        // end of this constructor. If the set has no next attack, Create throws and no awaiter
        // comes into being.
        AttackGapProvider provider(
            std::move(rivalVelocityProviderFunc), std::move(velocityProvider),
            NoVelocityAttackGapProvider<TAnimatorState>::Create(
                animationSelectorProvider, std::move(attackAnimationParametersProvider), attackSet));
        Take(provider);
    }

    AttackGapAwaiter(TAnimatorState attackSet, std::shared_ptr<Gameplay::Gaps::IGapAwaiter> gapAwaiter,
                     const SelectorProvider& animationSelectorProvider,
                     std::shared_ptr<ParametersProvider> attackAnimationParametersProvider)
        : _gapAwaiter(std::move(gapAwaiter)) {
        // Here the gap is the next attack's own, with no allowance for movement, and no velocity
        // is read.
        const auto provider = NoVelocityAttackGapProvider<TAnimatorState>::Create(
            animationSelectorProvider, std::move(attackAnimationParametersProvider), attackSet);
        Take(*provider);
    }

    Platform::Async::Task<std::shared_ptr<Parameters::IHitPlaces>> AwaitGapAsync(
        std::shared_ptr<const IHasDistance> target) override {
        // The hit places are handed out only after this wait has completed; a wait that ends in an
        // exception yields none.
        co_await _gapAwaiter->AwaitGapAsync(_attackGapInterval, std::move(target));
        co_return _hitPlaces;
    }

    // Tests the target's distance at this moment, without waiting.
    bool IsGapMatch(const IHasDistance& target) const override {
        return _gapAwaiter->IsGapMatch(*_attackGapInterval, target);
    }

private:
    // Reads both answers from one provider in direct succession, so that the gap and the hit
    // places describe the same attack. It works on the interface, which lets both constructors
    // share it.
    void Take(IAttackGapProvider& provider) {
        _attackGapInterval = provider.GetAttackGapInterval();
        _hitPlaces = provider.NextAttackParameters();
    }

    std::shared_ptr<Gameplay::Gaps::GapInterval> _attackGapInterval;
    std::shared_ptr<Gameplay::Gaps::IGapAwaiter> _gapAwaiter;
    // The provider's full attack record, narrowed to the part a waiting caller gets.
    std::shared_ptr<Parameters::IHitPlaces> _hitPlaces;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps
