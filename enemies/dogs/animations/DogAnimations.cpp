/*
 * Finds a dog's attack clip by its state, using the clip table of the variant in use, while the
 * base provider is given the loader and the overrides controller.
 */
#include "enemies/dogs/animations/DogAnimations.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Animations {

DogAnimatorControllerProvider::DogAnimatorControllerProvider(
    std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader> animatorControllerLoader,
    std::shared_ptr<Generated::Factories::ByKey::IDogAttackAnimationClipsByStatesFactory> clipsByStatesFactory,
    std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController> animatorOverridesController)
    : AnimatorControllerProvider(std::move(animatorControllerLoader), std::move(animatorOverridesController)),
      _clipsByStatesFactory(std::move(clipsByStatesFactory)) {}

Generated::Enums::Animators::Clips::AttackAnimationClip DogAnimatorControllerProvider::GetClip(DogState state) {
    // The variant is read on every call and no table is kept here, so the answer follows a change
    // of variant.
    return _clipsByStatesFactory->Create(AnimatorOverride())->GetClip(state);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Animations
