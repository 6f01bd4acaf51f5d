/*
 * Supplies the dogs' keyed factory with its lookup table, from animator variant to the class that
 * holds that variant's attack clips.
 */
#include "animation_tables/factories/by_key/DogAttackAnimationClipsByStatesFactory.h"

#include "animation_tables/animators/clips/ZombieDogAttackAnimationClipsByStates.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Animators::Clips::DogAnimatorOverride, Platform::DI::Impl>
DogAttackAnimationClipsByStatesFactory::ImplementationsByKey() const {
    using Animators::Clips::DogAnimatorOverride;
    // Each entry pairs a key with a class, not an object; the installer registers that same class
    // as itself.
    return {
        {DogAnimatorOverride::Zombie,
         Platform::DI::Impl::Of<Animators::Clips::ZombieDogAttackAnimationClipsByStates>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
