#pragma once

#include <memory>

#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Hydrants {

// A hydrant is reached once the gap is at most 0.5, also when the boss has already passed it.
class ScorpionBossHydrantGap final : public virtual Gaps::IReachedItemGap, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gaps::IReachedItemGap>;

    std::shared_ptr<Gaps::IGapInterval> GapToHandle() const override {
        return std::make_shared<Gaps::LessThanGapInterval>(0.5f);
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Hydrants
