/*
 * Pairs each of the three scorpion boss animator variants listed here with its attack-clip table
 * type. What is returned is a map of type descriptors, and the matching installer registers the
 * same three types.
 */
#include "animation_tables/factories/by_key/ScorpionBossAttackAnimationClipsByStatesFactory.h"

#include "animation_tables/animators/clips/BoScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/ElectricScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/NoBoScorpionBossAttackAnimationClipsByStates.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Animators::Clips::ScorpionBossAnimatorOverride, Platform::DI::Impl>
ScorpionBossAttackAnimationClipsByStatesFactory::ImplementationsByKey() const {
    using Animators::Clips::ScorpionBossAnimatorOverride;
    // Built afresh on each call and returned by value, so a caller may change its copy without
    // affecting later calls.
    return {
        {ScorpionBossAnimatorOverride::Bo,
         Platform::DI::Impl::Of<Animators::Clips::BoScorpionBossAttackAnimationClipsByStates>()},
        {ScorpionBossAnimatorOverride::Electric,
         Platform::DI::Impl::Of<Animators::Clips::ElectricScorpionBossAttackAnimationClipsByStates>()},
        {ScorpionBossAnimatorOverride::NoBo,
         Platform::DI::Impl::Of<Animators::Clips::NoBoScorpionBossAttackAnimationClipsByStates>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
