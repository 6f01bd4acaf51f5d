/*
 * Tells the girl's keyed factory which class holds the attack clips of each animator variant;
 * `Default` is the one key.
 */
#include "animation_tables/factories/by_key/GirlAttackAnimationClipsByStatesFactory.h"

#include "animation_tables/animators/clips/DefaultGirlAttackAnimationClipsByStates.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Animators::Clips::GirlAnimatorOverride, Platform::DI::Impl>
GirlAttackAnimationClipsByStatesFactory::ImplementationsByKey() const {
    using Animators::Clips::GirlAnimatorOverride;
    // A key missing from this map still compiles, so a new variant must be added by hand.
    return {
        {GirlAnimatorOverride::Default,
         Platform::DI::Impl::Of<Animators::Clips::DefaultGirlAttackAnimationClipsByStates>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
