/*
 * Finds an attack record either directly by clip or by animator state. A state is first turned
 * into a clip by the clip provider, and from there both routes use the same keyed lookup inherited
 * from the base. Neither route returns without a record found: a failed lookup becomes an
 * exception carrying the key that was asked for.
 */
#pragma once

#include <memory>
#include <utility>

#include "animation/overrides/IAttackAnimationClipProvider.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "core/di/enumerable/IEnumerableLazyResolver.h"
#include "core/di/keyed/KeyedProvider.h"
#include "core/utils/logs/KavuException.h"
#include "persons/attack/parameters/IAttackAnimationParametersProvider.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters {

// Every attack record of the person's scope, by its clip; built at the first lookup, once the scope is complete.
template <class TAnimatorState>
class AttackAnimationParametersProvider
    : public Core::DI::Keyed::KeyedProvider<Generated::Enums::Animators::Clips::AttackAnimationClip,
                                            Core::DI::Enumerable::IEnumerableLazyResolver<IAttackParameters>,
                                            IAttackParameters>,
      public virtual IAttackAnimationParametersProvider<>,
      public virtual IAttackAnimationParametersProvider<TAnimatorState> {
public:
    using Clip = Generated::Enums::Animators::Clips::AttackAnimationClip;
    using Records = Core::DI::Enumerable::IEnumerableLazyResolver<IAttackParameters>;
    using ClipProvider = Core::Animations::Overrides::IAttackAnimationClipProvider<TAnimatorState>;
    using Interfaces =
        Platform::DI::List<IAttackAnimationParametersProvider<>, IAttackAnimationParametersProvider<TAnimatorState>>;
    using Inject = Platform::DI::Args<std::shared_ptr<ClipProvider>, std::shared_ptr<Records>>;

    // The record resolver goes to the keyed base, which does the lookups; just the clip provider
    // is kept here.
    AttackAnimationParametersProvider(std::shared_ptr<ClipProvider> attackAnimationClipProvider,
                                      std::shared_ptr<Records> attackParameters)
        : Core::DI::Keyed::KeyedProvider<Clip, Records, IAttackParameters>(std::move(attackParameters)),
          _attackAnimationClipProvider(std::move(attackAnimationClipProvider)) {}

    // The two overloads are told apart by the argument's enum type alone, so TAnimatorState must
    // not be the clip enum itself.
    std::shared_ptr<IAttackParameters> GetAttackAnimationParameters(Clip attackAnimationClip) override {
        std::shared_ptr<IAttackParameters> parameters;
        if (!this->TryGet(attackAnimationClip, parameters)) {
            throw Core::Utils::Logs::KavuException("No attack animation parameters for clip")
                .SetData("clip", attackAnimationClip);
        }
        return parameters;
    }

    // The clip is asked for on every call and not remembered, so the same state can lead to
    // another record once the clip provider answers differently. An exception from the clip
    // provider passes through unchanged.
    std::shared_ptr<IAttackParameters> GetAttackAnimationParameters(TAnimatorState state) override {
        const Clip clip = _attackAnimationClipProvider->GetClip(state);
        std::shared_ptr<IAttackParameters> parameters;
        if (!this->TryGet(clip, parameters)) {
            // The state's type goes into the exception too, because this template serves several
            // state enums and a bare state value does not tell which one it belongs to.
            throw Core::Utils::Logs::KavuException("No attack animation parameters for state")
                .SetData("state", state)
                .SetData("TAnimatorState", Platform::Text::TypeName<TAnimatorState>());
        }
        return parameters;
    }

private:
    std::shared_ptr<ClipProvider> _attackAnimationClipProvider;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters
