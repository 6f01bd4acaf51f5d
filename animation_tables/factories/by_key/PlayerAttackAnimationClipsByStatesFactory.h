/*
 * Declares the factory that picks a player attack-clip table by animator variant. The generic base
 * takes its choices from the one overridden method, and the constructors are inherited unchanged.
 */
#pragma once

#include <map>

#include "animation_tables/animators/clips/IPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/PlayerAnimatorOverride.h"
#include "animation_tables/factories/by_key/IPlayerAttackAnimationClipsByStatesFactory.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// Interfaces names the narrow interface alone, so the concrete class need not appear in the code
// that asks for a table by variant.
class PlayerAttackAnimationClipsByStatesFactory
    : public Core::Factories::ByKey::ByKeyFactory<Animators::Clips::PlayerAnimatorOverride,
                                                  Animators::Clips::IPlayerAttackAnimationClipsByStates>,
      public virtual IPlayerAttackAnimationClipsByStatesFactory {
public:
    using Interfaces = Platform::DI::List<IPlayerAttackAnimationClipsByStatesFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Every variant has its table.
    std::map<Animators::Clips::PlayerAnimatorOverride, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
