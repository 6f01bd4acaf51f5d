#pragma once

#include <memory>

#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Other {

// Any other kind is reached within 1.1 ahead, and the boss has no reaction to it.
class ScorpionBossOtherGap final : public virtual Gaps::IReachedItemGap, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gaps::IReachedItemGap>;

    std::shared_ptr<Gaps::IGapInterval> GapToHandle() const override {
        return std::make_shared<Gaps::GapInterval>(1.1f);
    }
};

// Throws at once: the boss's loop run fails with it, and since nobody awaits that run, only the run ends.
class ScorpionBossOtherHandler final : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>>) override {
        throw Platform::Engine::NotImplementedError();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Other
