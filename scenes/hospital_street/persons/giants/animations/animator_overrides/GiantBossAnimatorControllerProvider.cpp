/*
 * Picks the giant's attack clip for an animator state from the table of the current override, and
 * gives the base class the default variant and name suffix.
 */
#include "scenes/hospital_street/persons/giants/animations/animator_overrides/GiantBossAnimatorControllerProvider.h"

#include <utility>

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::AnimatorOverrides {

using Generated::Animators::Clips::GiantBossAnimatorOverride;

// The loader and overrides controller go to the base, while the clip factory stays here for
// GetClip.
GiantBossAnimatorControllerProvider::GiantBossAnimatorControllerProvider(
    std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader> animatorControllerLoader,
    std::shared_ptr<Generated::Factories::ByKey::IGiantBossAttackAnimationClipsByStatesFactory> clipsByStatesFactory,
    std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController> animatorOverridesController)
    : AnimatorControllerProvider(std::move(animatorControllerLoader), std::move(animatorOverridesController)),
      _clipsByStatesFactory(std::move(clipsByStatesFactory)) {}

Generated::Enums::Animators::Clips::AttackAnimationClip GiantBossAnimatorControllerProvider::GetClip(
    Generated::Enums::Animators::States::GiantBossAnimatorState state) {
    // The current override is read on each call, so a changed variant counts from the next lookup.
    return _clipsByStatesFactory->Create(AnimatorOverride())->GetClip(state);
}

GiantBossAnimatorOverride GiantBossAnimatorControllerProvider::DefaultAnimatorOverride() const {
    return GiantBossAnimatorOverride::Default;
}

std::string GiantBossAnimatorControllerProvider::OverrideNameSuffix() const {
    // The suffix follows the variant's name: Default plus GiantBossOverride gives
    // DefaultGiantBossOverride.
    return "GiantBossOverride";
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::AnimatorOverrides
