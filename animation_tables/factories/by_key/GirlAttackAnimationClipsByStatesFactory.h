/*
 * Declares the factory for the girl's attack-clip tables, which joins the general `ByKeyFactory`
 * to the girl's own factory interface.
 */
#pragma once

#include <map>

#include "animation_tables/animators/clips/GirlAnimatorOverride.h"
#include "animation_tables/animators/clips/IGirlAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/IGirlAttackAnimationClipsByStatesFactory.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The inheriting `using` passes on the base's constructors, so whatever they take is needed to
// create this class too. `ImplementationsByKey` is the one function it adds to the base's
// behaviour.
class GirlAttackAnimationClipsByStatesFactory
    : public Core::Factories::ByKey::ByKeyFactory<Animators::Clips::GirlAnimatorOverride,
                                                  Animators::Clips::IGirlAttackAnimationClipsByStates>,
      public virtual IGirlAttackAnimationClipsByStatesFactory {
public:
    using Interfaces = Platform::DI::List<IGirlAttackAnimationClipsByStatesFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Every variant has its table.
    std::map<Animators::Clips::GirlAnimatorOverride, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
