/*
 * Gives the giant boss's keyed factory its map from animator variant to the class holding the
 * attack clips, with `Default` as the single key.
 */
#include "animation_tables/factories/by_key/GiantBossAttackAnimationClipsByStatesFactory.h"

#include "animation_tables/animators/clips/DefaultGiantBossAttackAnimationClipsByStates.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Animators::Clips::GiantBossAnimatorOverride, Platform::DI::Impl>
GiantBossAttackAnimationClipsByStatesFactory::ImplementationsByKey() const {
    using Animators::Clips::GiantBossAnimatorOverride;
    // The map is built anew on each call and returned by value, so a caller may change its copy
    // freely.
    return {
        {GiantBossAnimatorOverride::Default,
         Platform::DI::Impl::Of<Animators::Clips::DefaultGiantBossAttackAnimationClipsByStates>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
