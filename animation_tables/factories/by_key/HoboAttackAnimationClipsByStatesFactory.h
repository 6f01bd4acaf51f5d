/*
 * Declares the hobos' attack-clip factory, where one interface stands for the tables of several
 * characters and the variant key picks among them.
 */
#pragma once

#include <map>

#include "animation_tables/animators/clips/HoboAnimatorOverride.h"
#include "animation_tables/animators/clips/IHoboAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/IHoboAttackAnimationClipsByStatesFactory.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// Every class named in the map must implement `IHoboAttackAnimationClipsByStates`, the result type
// given to `ByKeyFactory`; callers see a table only through that interface.
class HoboAttackAnimationClipsByStatesFactory
    : public Core::Factories::ByKey::ByKeyFactory<Animators::Clips::HoboAnimatorOverride,
                                                  Animators::Clips::IHoboAttackAnimationClipsByStates>,
      public virtual IHoboAttackAnimationClipsByStatesFactory {
public:
    using Interfaces = Platform::DI::List<IHoboAttackAnimationClipsByStatesFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Every variant has its table.
    std::map<Animators::Clips::HoboAnimatorOverride, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
