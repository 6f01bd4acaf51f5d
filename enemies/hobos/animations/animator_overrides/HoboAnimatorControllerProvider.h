/*
 * Ties a hobo's animator controller and its attack clips to one variant. The base class receives
 * the loader and the overrides controller, while this class adds the factory that finds clips by
 * state. A derived class supplies the default variant; GetClip asks the base for the variant in
 * use and looks the clip up for it.
 */
#pragma once

#include <memory>
#include <string>

#include "animation/overrides/AnimatorControllerProvider.h"
#include "animation/overrides/IAnimatorControllerLoader.h"
#include "animation/overrides/IAnimatorOverridesController.h"
#include "animation_tables/animators/clips/HoboAnimatorOverride.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "animation_tables/factories/by_key/IHoboAttackAnimationClipsByStatesFactory.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Animations::AnimatorOverrides {

// A hobo character's controller variant, named after its member and "HoboOverride"; the attack clips follow the
// same variant. The character gives its default variant.
class HoboAnimatorControllerProvider : public Core::Animations::Overrides::AnimatorControllerProvider<
                                           Generated::Enums::Animators::States::HoboAnimatorState,
                                           Generated::Animators::Clips::HoboAnimatorOverride> {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader>,
                           std::shared_ptr<Generated::Factories::ByKey::IHoboAttackAnimationClipsByStatesFactory>,
                           std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController>>;

    // The parameters follow the order of Inject, with the clips factory in the middle, although
    // the base takes just the first and the last. A change to one list has to be made in the
    // other.
    HoboAnimatorControllerProvider(
        std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader> animatorControllerLoader,
        std::shared_ptr<Generated::Factories::ByKey::IHoboAttackAnimationClipsByStatesFactory> clipsByStatesFactory,
        std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController> animatorOverridesController)
        : AnimatorControllerProvider(std::move(animatorControllerLoader), std::move(animatorOverridesController)),
          _clipsByStatesFactory(std::move(clipsByStatesFactory)) {}

    Generated::Enums::Animators::Clips::AttackAnimationClip GetClip(
        Generated::Enums::Animators::States::HoboAnimatorState state) override {
        // The variant is asked for on every call and not stored, so the clips cannot drift from
        // the controller's variant. With Mara in use, the factory is asked for Mara's clips and
        // the state then picks one of them.
        return _clipsByStatesFactory->Create(AnimatorOverride())->GetClip(state);
    }

protected:
    // Joined to the variant's member name, so Mara gives "MaraHoboOverride". A controller under
    // another name would not match.
    std::string OverrideNameSuffix() const override { return "HoboOverride"; }

private:
    std::shared_ptr<Generated::Factories::ByKey::IHoboAttackAnimationClipsByStatesFactory> _clipsByStatesFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Animations::AnimatorOverrides
