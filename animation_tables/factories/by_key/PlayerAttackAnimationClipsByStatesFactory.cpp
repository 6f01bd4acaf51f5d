/*
 * Pairs each listed player animator variant with the type of attack-clip table that serves it. The
 * override hands back type descriptors rather than table objects, so no table is built here. The
 * installer of this factory registers the same six table types as singletons under their own
 * types, so a new variant needs both an entry here and a registration there.
 */
#include "animation_tables/factories/by_key/PlayerAttackAnimationClipsByStatesFactory.h"

#include "animation_tables/animators/clips/FightingElectricScorpionBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/FightingScorpionBossBoPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/FightingScorpionBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/GiantBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/RunnerBoPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/RunnerPlayerAttackAnimationClipsByStates.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Animators::Clips::PlayerAnimatorOverride, Platform::DI::Impl>
PlayerAttackAnimationClipsByStatesFactory::ImplementationsByKey() const {
    using Animators::Clips::PlayerAnimatorOverride;
    // A variant left out of this list compiles without complaint and is simply absent from the
    // returned map. The order of the entries has no effect, since std::map sorts by key, and a
    // repeated key would keep its first entry and silently drop the later one.
    return {
        {PlayerAnimatorOverride::Runner,
         Platform::DI::Impl::Of<Animators::Clips::RunnerPlayerAttackAnimationClipsByStates>()},
        {PlayerAnimatorOverride::RunnerBo,
         Platform::DI::Impl::Of<Animators::Clips::RunnerBoPlayerAttackAnimationClipsByStates>()},
        {PlayerAnimatorOverride::FightingScorpionBoss,
         Platform::DI::Impl::Of<Animators::Clips::FightingScorpionBossPlayerAttackAnimationClipsByStates>()},
        {PlayerAnimatorOverride::FightingScorpionBossBo,
         Platform::DI::Impl::Of<Animators::Clips::FightingScorpionBossBoPlayerAttackAnimationClipsByStates>()},
        {PlayerAnimatorOverride::FightingElectricScorpionBoss,
         Platform::DI::Impl::Of<Animators::Clips::FightingElectricScorpionBossPlayerAttackAnimationClipsByStates>()},
        {PlayerAnimatorOverride::GiantBoss,
         Platform::DI::Impl::Of<Animators::Clips::GiantBossPlayerAttackAnimationClipsByStates>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
