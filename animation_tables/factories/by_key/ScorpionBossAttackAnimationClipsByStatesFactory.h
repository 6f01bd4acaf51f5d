/*
 * Declares the factory that picks a scorpion boss attack-clip table by animator variant, leaving
 * the generic base to do the work from one overridden map.
 */
#pragma once

#include <map>

#include "animation_tables/animators/clips/IScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/ScorpionBossAnimatorOverride.h"
#include "animation_tables/factories/by_key/IScorpionBossAttackAnimationClipsByStatesFactory.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The interface inherits IByKeyFactory virtually, so that subobject is shared with any other
// virtual path to it. The inherited constructors mean that a change to the base's parameters
// reaches this class without an edit here.
class ScorpionBossAttackAnimationClipsByStatesFactory
    : public Core::Factories::ByKey::ByKeyFactory<Animators::Clips::ScorpionBossAnimatorOverride,
                                                  Animators::Clips::IScorpionBossAttackAnimationClipsByStates>,
      public virtual IScorpionBossAttackAnimationClipsByStatesFactory {
public:
    using Interfaces = Platform::DI::List<IScorpionBossAttackAnimationClipsByStatesFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Every variant has its table.
    std::map<Animators::Clips::ScorpionBossAnimatorOverride, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
