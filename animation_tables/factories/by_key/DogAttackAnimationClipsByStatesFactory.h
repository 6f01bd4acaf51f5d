/*
 * Declares the factory that finds a dog variant's attack-clip table, leaving the lookup to
 * `ByKeyFactory` and adding only the map from key to implementation.
 */
#pragma once

#include <map>

#include "animation_tables/animators/clips/DogAnimatorOverride.h"
#include "animation_tables/animators/clips/IDogAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/IDogAttackAnimationClipsByStatesFactory.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The key and result types given to `ByKeyFactory` must be the ones
// `IDogAttackAnimationClipsByStatesFactory` uses for its own base. The base's constructors are
// inherited, so this class adds no state.
class DogAttackAnimationClipsByStatesFactory
    : public Core::Factories::ByKey::ByKeyFactory<Animators::Clips::DogAnimatorOverride,
                                                  Animators::Clips::IDogAttackAnimationClipsByStates>,
      public virtual IDogAttackAnimationClipsByStatesFactory {
public:
    using Interfaces = Platform::DI::List<IDogAttackAnimationClipsByStatesFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Every variant has its table.
    std::map<Animators::Clips::DogAnimatorOverride, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
