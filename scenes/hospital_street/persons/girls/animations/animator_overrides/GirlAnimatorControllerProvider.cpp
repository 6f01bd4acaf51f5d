/*
 * Picks the girl's attack clips by animator state and supplies the shared controller provider with
 * her default variant and the suffix of its name.
 */
#include "scenes/hospital_street/persons/girls/animations/animator_overrides/GirlAnimatorControllerProvider.h"

#include <utility>

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Animations::AnimatorOverrides {

GirlAnimatorControllerProvider::GirlAnimatorControllerProvider(
    std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader> animatorControllerLoader,
    std::shared_ptr<ClipsFactory> clipsByStatesFactory,
    std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController> animatorOverridesController)
    : AnimatorControllerProvider(std::move(animatorControllerLoader), std::move(animatorOverridesController)),
      _clipsByStatesFactory(std::move(clipsByStatesFactory)) {}

Generated::Enums::Animators::Clips::AttackAnimationClip GirlAnimatorControllerProvider::GetClip(
    Generated::Enums::Animators::States::GirlAnimatorState state) {
    // The clip table is asked for on each call with the variant current at that moment, so a
    // changed variant takes effect on the next lookup; nothing is cached here.
    return _clipsByStatesFactory->Create(AnimatorOverride())->GetClip(state);
}

Generated::Animators::Clips::GirlAnimatorOverride GirlAnimatorControllerProvider::DefaultAnimatorOverride() const {
    return Generated::Animators::Clips::GirlAnimatorOverride::Default;
}

std::string GirlAnimatorControllerProvider::OverrideNameSuffix() const {
    // Completes the variant's name: Default plus this suffix gives DefaultGirlOverride.
    return "GirlOverride";
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Animations::AnimatorOverrides
