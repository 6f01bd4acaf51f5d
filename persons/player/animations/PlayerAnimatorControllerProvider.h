/*
 * Declares how the player's animator variants plug into the shared controller provider. The base
 * does the loading and switching with the two collaborators it is given, and asks the overrides
 * here for the starting variant and the name suffix. Clip lookup goes the other way: it reads the
 * base's current variant and passes it to a factory, so its answer depends on the last switch as
 * well as on the state.
 */
#pragma once

#include <memory>
#include <string>

#include "animation/overrides/AnimatorControllerProvider.h"
#include "animation/overrides/IAnimatorControllerLoader.h"
#include "animation/overrides/IAnimatorOverridesController.h"
#include "animation_tables/animators/clips/PlayerAnimatorOverride.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "animation_tables/factories/by_key/IPlayerAttackAnimationClipsByStatesFactory.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations {

// The player's controller variants, "Runner" first; a variant's controller is its member name followed by
// "PlayerOverride".
class PlayerAnimatorControllerProvider final : public Core::Animations::Overrides::AnimatorControllerProvider<
                                                   Generated::Enums::Animators::States::PlayerAnimatorState,
                                                   Generated::Animators::Clips::PlayerAnimatorOverride> {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader>,
                           std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController>,
                           std::shared_ptr<Generated::Factories::ByKey::IPlayerAttackAnimationClipsByStatesFactory>>;

    // The loader and the overrides controller are moved on to the base; only the clip factory is
    // kept in this class. The parameter order has to match the Inject list above.
    PlayerAnimatorControllerProvider(
        std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader> animatorControllerLoader,
        std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController> animatorOverridesController,
        std::shared_ptr<Generated::Factories::ByKey::IPlayerAttackAnimationClipsByStatesFactory> clipsByStatesFactory);

    // From the clip table of the current variant; its failures are the factory's and the table's.
    Generated::Enums::Animators::Clips::AttackAnimationClip GetClip(
        Generated::Enums::Animators::States::PlayerAnimatorState state) override;

protected:
    // Runner is the variant for the normal run, before an encounter asks for another.
    Generated::Animators::Clips::PlayerAnimatorOverride DefaultAnimatorOverride() const override;
    // Changing this text changes the controller name of each variant at once.
    std::string OverrideNameSuffix() const override;

private:
    // Used by GetClip alone, and asked again on each lookup instead of holding a table here.
    std::shared_ptr<Generated::Factories::ByKey::IPlayerAttackAnimationClipsByStatesFactory> _clipsByStatesFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations
