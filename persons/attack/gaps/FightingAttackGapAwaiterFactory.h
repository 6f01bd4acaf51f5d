/*
 * Adds the character's fighting set to calls that name no set, and passes them on to the general
 * factory. Callers thus need not know the animator vocabulary: the template parameter is absent
 * from the interface implemented here.
 */
#pragma once

#include <memory>
#include <utility>

#include "animation/presenters/IAnimatorSetProvider.h"
#include "gameplay/positioning/IHasDistance.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "persons/attack/gaps/IFightingAttackGapAwaiterFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps {

// Asks the character for its fighting set on every call: the set may change with the controller variant.
template <class TAnimatorState>
class FightingAttackGapAwaiterFactory : public virtual IFightingAttackGapAwaiterFactory,
                                        public virtual Platform::Engine::Managed {
public:
    using SetProvider = Core::Animations::Presenters::IAnimatorSetProvider<TAnimatorState>;
    using Interfaces = Platform::DI::List<IFightingAttackGapAwaiterFactory>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<IAttackGapAwaiterFactory<TAnimatorState>>, std::shared_ptr<SetProvider>>;

    FightingAttackGapAwaiterFactory(std::shared_ptr<IAttackGapAwaiterFactory<TAnimatorState>> attackGapAwaiterFactory,
                                    std::shared_ptr<SetProvider> animatorSetProvider)
        : _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)),
          _animatorSetProvider(std::move(animatorSetProvider)) {}

    // The set is looked up when the call is made, so a change of set during the wait affects the
    // next call, not this one.
    Platform::Async::Task<std::shared_ptr<Parameters::IHitPlaces>> AwaitGapAsync(
        std::shared_ptr<const IHasDistance> target) override {
        return _attackGapAwaiterFactory->AwaitGapAsync(_animatorSetProvider->GetAttackFightingSet(), std::move(target));
    }

    // Uses the form with velocities, as the wait above does, so a gap tested through this awaiter
    // is computed by the same rule.
    std::shared_ptr<IAttackGapAwaiter> Create() override {
        return _attackGapAwaiterFactory->Create(_animatorSetProvider->GetAttackFightingSet());
    }

private:
    // Held by its interface; the installer of the attack gaps registers an implementation for the
    // same vocabulary.
    std::shared_ptr<IAttackGapAwaiterFactory<TAnimatorState>> _attackGapAwaiterFactory;
    std::shared_ptr<SetProvider> _animatorSetProvider;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps
