/*
 * Declares the giant's provider of animator controllers and attack clips. The generic base works
 * with the loader and the overrides controller, and asks this class for the default variant and
 * the name suffix. Clip lookup goes the other way: a caller passes a state, and the class finds
 * the clip through a factory keyed by the current override.
 */
#pragma once

#include <memory>
#include <string>

#include "animation/overrides/AnimatorControllerProvider.h"
#include "animation/overrides/IAnimatorControllerLoader.h"
#include "animation/overrides/IAnimatorOverridesController.h"
#include "animation_tables/animators/clips/GiantBossAnimatorOverride.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "animation_tables/factories/by_key/IGiantBossAttackAnimationClipsByStatesFactory.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::AnimatorOverrides {

// The giant has one controller variant, "DefaultGiantBossOverride", applied at the scope's start.
class GiantBossAnimatorControllerProvider final : public Core::Animations::Overrides::AnimatorControllerProvider<
                                                      Generated::Enums::Animators::States::GiantBossAnimatorState,
                                                      Generated::Animators::Clips::GiantBossAnimatorOverride> {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader>,
                           std::shared_ptr<Generated::Factories::ByKey::IGiantBossAttackAnimationClipsByStatesFactory>,
                           std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController>>;

    // Parameters keep the order of Inject, by which the container supplies them: loader, clip
    // factory, overrides controller.
    GiantBossAnimatorControllerProvider(
        std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader> animatorControllerLoader,
        std::shared_ptr<Generated::Factories::ByKey::IGiantBossAttackAnimationClipsByStatesFactory>
            clipsByStatesFactory,
        std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController> animatorOverridesController);

    // From the clip table of the current variant; its failures are the factory's and the table's.
    Generated::Enums::Animators::Clips::AttackAnimationClip GetClip(
        Generated::Enums::Animators::States::GiantBossAnimatorState state) override;

protected:
    // The variant to use when no other has been chosen; with a single variant it is also the one
    // GetClip looks up.
    Generated::Animators::Clips::GiantBossAnimatorOverride DefaultAnimatorOverride() const override;
    // Must agree with the name of the controller asset, since a different suffix would make a name
    // that matches none.
    std::string OverrideNameSuffix() const override;

private:
    // Kept here because the base has no use for it; GetClip is its only reader.
    std::shared_ptr<Generated::Factories::ByKey::IGiantBossAttackAnimationClipsByStatesFactory> _clipsByStatesFactory;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::AnimatorOverrides
