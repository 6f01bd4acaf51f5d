/*
 * Binds the generic controller provider to the scorpion boss's own state and variant enums. The
 * overrides complete the base with a default variant, a suffix for controller names and a clip
 * lookup. That lookup has two steps: the current variant selects a table through the injected
 * factory, and the animator state then selects the clip within that table.
 */
#pragma once

#include <memory>
#include <string>

#include "animation/overrides/AnimatorControllerProvider.h"
#include "animation/overrides/IAnimatorControllerLoader.h"
#include "animation/overrides/IAnimatorOverridesController.h"
#include "animation_tables/animators/clips/ScorpionBossAnimatorOverride.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "animation_tables/factories/by_key/IScorpionBossAttackAnimationClipsByStatesFactory.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::AnimatorOverrides {

// The boss's controller variants, "NoBo" unless the facade chose one before the scope's start; a variant's
// controller is its member name followed by "ScorpionBossOverride".
class ScorpionBossAnimatorControllerProvider final : public Core::Animations::Overrides::AnimatorControllerProvider<
                                                         Generated::Enums::Animators::States::ScorpionBossAnimatorState,
                                                         Generated::Animators::Clips::ScorpionBossAnimatorOverride> {
public:
    using Inject = Platform::DI::Args<
        std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader>,
        std::shared_ptr<Generated::Factories::ByKey::IScorpionBossAttackAnimationClipsByStatesFactory>,
        std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController>>;

    // The parameters keep the order of the types in `Inject`, which differs from the order in
    // which the base takes its two.
    ScorpionBossAnimatorControllerProvider(
        std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader> animatorControllerLoader,
        std::shared_ptr<Generated::Factories::ByKey::IScorpionBossAttackAnimationClipsByStatesFactory>
            clipsByStatesFactory,
        std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController> animatorOverridesController);

    // From the clip table of the current variant; its failures are the factory's and the table's.
    Generated::Enums::Animators::Clips::AttackAnimationClip GetClip(
        Generated::Enums::Animators::States::ScorpionBossAnimatorState state) override;

protected:
    // A constant that does not tell which variant is in force; GetClip reads that from
    // AnimatorOverride().
    Generated::Animators::Clips::ScorpionBossAnimatorOverride DefaultAnimatorOverride() const override;
    // One suffix serves all the variants, so changing it changes the controller name of each of
    // them.
    std::string OverrideNameSuffix() const override;

private:
    // Kept for the provider's lifetime, because GetClip asks it for a table on every call.
    std::shared_ptr<Generated::Factories::ByKey::IScorpionBossAttackAnimationClipsByStatesFactory>
        _clipsByStatesFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::AnimatorOverrides
