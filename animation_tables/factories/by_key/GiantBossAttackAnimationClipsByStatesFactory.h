/*
 * Declares the giant boss's attack-clip factory: the shared `ByKeyFactory` does the work, and this
 * class tells it which implementation belongs to which variant.
 */
#pragma once

#include <map>

#include "animation_tables/animators/clips/GiantBossAnimatorOverride.h"
#include "animation_tables/animators/clips/IGiantBossAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/IGiantBossAttackAnimationClipsByStatesFactory.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// `Interfaces` lists just the giant boss's factory interface, whose own `Bases` names the general
// keyed interface. The template arguments here must agree with the ones in that `Bases`, or the
// two sides describe different factories.
class GiantBossAttackAnimationClipsByStatesFactory
    : public Core::Factories::ByKey::ByKeyFactory<Animators::Clips::GiantBossAnimatorOverride,
                                                  Animators::Clips::IGiantBossAttackAnimationClipsByStates>,
      public virtual IGiantBossAttackAnimationClipsByStatesFactory {
public:
    using Interfaces = Platform::DI::List<IGiantBossAttackAnimationClipsByStatesFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Every variant has its table.
    std::map<Animators::Clips::GiantBossAnimatorOverride, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
