/*
 * Makes gap awaiters for a given attack set from collaborators it keeps for its whole life. Create
 * and CreateNoVelocity hand the awaiter to the caller, who may test the gap or wait later; the two
 * waiting methods make one through the matching Create form and start its wait at once. Nothing is
 * remembered from one call to the next, so every call computes a gap of its own.
 */
#pragma once

#include <memory>
#include <utility>

#include "animation/IAnimationSelectorProvider.h"
#include "core/di/instances/ReachedFunc.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "persons/attack/gaps/AttackGapAwaiter.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "persons/attack/parameters/IAttackAnimationParametersProvider.h"
#include "persons/path_items/IPerson.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps {

// A new awaiter for every attack; the waits are plain calls, so a failure to make the awaiter leaves the call.
template <class TAnimatorState>
class AttackGapAwaiterFactory : public virtual IAttackGapAwaiterFactory<TAnimatorState>,
                                public virtual Platform::Engine::Managed {
public:
    using SelectorProvider = Core::Animations::IAnimationSelectorProvider<TAnimatorState>;
    using ParametersProvider = Parameters::IAttackAnimationParametersProvider<TAnimatorState>;
    using HitPlacesTask = Platform::Async::Task<std::shared_ptr<Parameters::IHitPlaces>>;
    using Interfaces = Platform::DI::List<IAttackGapAwaiterFactory<TAnimatorState>>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<SelectorProvider>, std::shared_ptr<ParametersProvider>,
                           std::shared_ptr<Gameplay::Gaps::IGapAwaiter>,
                           Core::DI::Instances::ReachedFunc<PathItems::IPerson>, std::shared_ptr<IVelocityProvider>>;

    // The parameters follow the order of the Inject list, and the two have to be changed together.
    AttackGapAwaiterFactory(std::shared_ptr<SelectorProvider> animationSelectorProvider,
                            std::shared_ptr<ParametersProvider> attackAnimationParametersProvider,
                            std::shared_ptr<Gameplay::Gaps::IGapAwaiter> gapAwaiter,
                            Core::DI::Instances::ReachedFunc<PathItems::IPerson> rivalVelocityProviderFunc,
                            std::shared_ptr<IVelocityProvider> velocityProvider)
        : _animationSelectorProvider(std::move(animationSelectorProvider)),
          _attackAnimationParametersProvider(std::move(attackAnimationParametersProvider)),
          _gapAwaiter(std::move(gapAwaiter)),
          _rivalVelocityProviderFunc(std::move(rivalVelocityProviderFunc)),
          _velocityProvider(std::move(velocityProvider)) {}

    // The next attack and both speeds are read during this call, not when the returned task is
    // awaited.
    HitPlacesTask AwaitGapAsync(TAnimatorState attackSet, std::shared_ptr<const IHasDistance> target) override {
        return Create(attackSet)->AwaitGapAsync(std::move(target));
    }

    // Ignores movement: an attack with a gap of 1.5 waits for 1.5 however fast the two persons
    // approach each other.
    HitPlacesTask AwaitGapNoVelocityAsync(TAnimatorState attackSet,
                                          std::shared_ptr<const IHasDistance> target) override {
        return CreateNoVelocity(attackSet)->AwaitGapAsync(std::move(target));
    }

    // The shared pointers are copied, not moved, because the factory needs them again for the next
    // attack. The selector provider goes by reference, as the awaiter uses it only while it is
    // being constructed.
    std::shared_ptr<IAttackGapAwaiter> Create(TAnimatorState attackSet) override {
        return std::make_shared<AttackGapAwaiter<TAnimatorState>>(attackSet, _gapAwaiter, *_animationSelectorProvider,
                                                                  _attackAnimationParametersProvider,
                                                                  _rivalVelocityProviderFunc, _velocityProvider);
    }

    // Leaving out the last two arguments picks the constructor without velocities, so the reached
    // person is not looked up at all.
    std::shared_ptr<IAttackGapAwaiter> CreateNoVelocity(TAnimatorState attackSet) override {
        return std::make_shared<AttackGapAwaiter<TAnimatorState>>(attackSet, _gapAwaiter, *_animationSelectorProvider,
                                                                  _attackAnimationParametersProvider);
    }

private:
    // Dereferenced each time an awaiter is made, so it must not be null.
    std::shared_ptr<SelectorProvider> _animationSelectorProvider;
    std::shared_ptr<ParametersProvider> _attackAnimationParametersProvider;
    // One instance serves all awaiters of this factory; the interval is passed to it with each
    // call.
    std::shared_ptr<Gameplay::Gaps::IGapAwaiter> _gapAwaiter;
    // A function instead of a person, because the rival is looked up anew for each attack with
    // velocities.
    Core::DI::Instances::ReachedFunc<PathItems::IPerson> _rivalVelocityProviderFunc;
    std::shared_ptr<IVelocityProvider> _velocityProvider;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps
