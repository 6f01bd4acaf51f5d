/*
 * Maps the four hobo animator variants to four separate attack-clip classes, though the hobos
 * share one set of animator states.
 */
#include "animation_tables/factories/by_key/HoboAttackAnimationClipsByStatesFactory.h"

#include "animation_tables/animators/clips/BifaceHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/HeadgutHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/MaraHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/PredatorHoboAttackAnimationClipsByStates.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Animators::Clips::HoboAnimatorOverride, Platform::DI::Impl>
HoboAttackAnimationClipsByStatesFactory::ImplementationsByKey() const {
    using Animators::Clips::HoboAnimatorOverride;
    // `std::map` sorts by key, so the order of these entries has no effect. Each key must appear
    // once: a repeated one still compiles, but the map keeps a single entry for it. A new hobo
    // needs an entry here and a registration in the installer.
    return {
        {HoboAnimatorOverride::Biface,
         Platform::DI::Impl::Of<Animators::Clips::BifaceHoboAttackAnimationClipsByStates>()},
        {HoboAnimatorOverride::Headgut,
         Platform::DI::Impl::Of<Animators::Clips::HeadgutHoboAttackAnimationClipsByStates>()},
        {HoboAnimatorOverride::Mara, Platform::DI::Impl::Of<Animators::Clips::MaraHoboAttackAnimationClipsByStates>()},
        {HoboAnimatorOverride::Predator,
         Platform::DI::Impl::Of<Animators::Clips::PredatorHoboAttackAnimationClipsByStates>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
