/*
 * Binds the generic animator controller provider to the girl's states and variants. The base
 * receives the loader and the overrides controller, and gets her specifics through the two
 * protected overrides. What this class adds is the clip lookup, which goes through a factory of
 * clip tables chosen by variant.
 */
#pragma once

#include <memory>
#include <string>

#include "animation/overrides/AnimatorControllerProvider.h"
#include "animation/overrides/IAnimatorControllerLoader.h"
#include "animation/overrides/IAnimatorOverridesController.h"
#include "animation_tables/animators/clips/GirlAnimatorOverride.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "animation_tables/factories/by_key/IGirlAttackAnimationClipsByStatesFactory.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Animations::AnimatorOverrides {

// The girl's one controller variant, "DefaultGirlOverride".
class GirlAnimatorControllerProvider final
    : public Core::Animations::Overrides::AnimatorControllerProvider<
          Generated::Enums::Animators::States::GirlAnimatorState, Generated::Animators::Clips::GirlAnimatorOverride> {
public:
    using ClipsFactory = Generated::Factories::ByKey::IGirlAttackAnimationClipsByStatesFactory;
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader>,
                                      std::shared_ptr<ClipsFactory>,
                                      std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController>>;

    // Parameters follow the order of the types in Inject; change the two together.
    GirlAnimatorControllerProvider(
        std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader> animatorControllerLoader,
        std::shared_ptr<ClipsFactory> clipsByStatesFactory,
        std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController> animatorOverridesController);

    // From the clip table of the current variant; its failures are the factory's and the table's.
    Generated::Enums::Animators::Clips::AttackAnimationClip GetClip(
        Generated::Enums::Animators::States::GirlAnimatorState state) override;

protected:
    // The Default part of the controller's name comes from this variant.
    Generated::Animators::Clips::GirlAnimatorOverride DefaultAnimatorOverride() const override;
    // The tail of that name; changing it changes which controller name the girl's variant stands
    // for.
    std::string OverrideNameSuffix() const override;

private:
    // GetClip goes through it on each call, so it has to be set for the provider's whole life.
    std::shared_ptr<ClipsFactory> _clipsByStatesFactory;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Animations::AnimatorOverrides
