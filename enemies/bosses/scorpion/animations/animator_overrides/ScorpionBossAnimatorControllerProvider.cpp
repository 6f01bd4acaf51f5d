/*
 * Supplies what the shared controller provider needs to know about the scorpion boss: the attack
 * clip of a state, the variant to begin with and the ending of its controller names.
 */
#include "enemies/bosses/scorpion/animations/animator_overrides/ScorpionBossAnimatorControllerProvider.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::AnimatorOverrides {

using Generated::Animators::Clips::ScorpionBossAnimatorOverride;

// The loader and the overrides controller go to the base; only the clip factory is kept here.
ScorpionBossAnimatorControllerProvider::ScorpionBossAnimatorControllerProvider(
    std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader> animatorControllerLoader,
    std::shared_ptr<Generated::Factories::ByKey::IScorpionBossAttackAnimationClipsByStatesFactory> clipsByStatesFactory,
    std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController> animatorOverridesController)
    : AnimatorControllerProvider(std::move(animatorControllerLoader), std::move(animatorOverridesController)),
      _clipsByStatesFactory(std::move(clipsByStatesFactory)) {}

Generated::Enums::Animators::Clips::AttackAnimationClip ScorpionBossAnimatorControllerProvider::GetClip(
    Generated::Enums::Animators::States::ScorpionBossAnimatorState state) {
    // The current variant is read on each call and no table is remembered here, so a changed
    // variant takes effect at the next lookup.
    return _clipsByStatesFactory->Create(AnimatorOverride())->GetClip(state);
}

ScorpionBossAnimatorOverride ScorpionBossAnimatorControllerProvider::DefaultAnimatorOverride() const {
    return ScorpionBossAnimatorOverride::NoBo;
}

std::string ScorpionBossAnimatorControllerProvider::OverrideNameSuffix() const {
    // Put after the member name, as the class comment describes, this gives
    // "NoBoScorpionBossOverride" for NoBo.
    return "ScorpionBossOverride";
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::AnimatorOverrides
