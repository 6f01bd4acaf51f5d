/*
 * Fills in the player's share of the animator controller provider: the first variant, the suffix
 * of the controller names and the attack clip for a state.
 */
#include "persons/player/animations/PlayerAnimatorControllerProvider.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations {

using Generated::Animators::Clips::PlayerAnimatorOverride;

PlayerAnimatorControllerProvider::PlayerAnimatorControllerProvider(
    std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader> animatorControllerLoader,
    std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController> animatorOverridesController,
    std::shared_ptr<Generated::Factories::ByKey::IPlayerAttackAnimationClipsByStatesFactory> clipsByStatesFactory)
    : AnimatorControllerProvider(std::move(animatorControllerLoader), std::move(animatorOverridesController)),
      _clipsByStatesFactory(std::move(clipsByStatesFactory)) {}

Generated::Enums::Animators::Clips::AttackAnimationClip PlayerAnimatorControllerProvider::GetClip(
    Generated::Enums::Animators::States::PlayerAnimatorState state) {
    // The table is requested on each call with the variant of that moment. After a switch from
    // Runner to RunnerBo the same state is therefore looked up for RunnerBo; a table kept across
    // calls would still answer for Runner.
    return _clipsByStatesFactory->Create(AnimatorOverride())->GetClip(state);
}

PlayerAnimatorOverride PlayerAnimatorControllerProvider::DefaultAnimatorOverride() const {
    return PlayerAnimatorOverride::Runner;
}

std::string PlayerAnimatorControllerProvider::OverrideNameSuffix() const {
    // Runner, for example, gives "RunnerPlayerOverride".
    return "PlayerOverride";
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations
