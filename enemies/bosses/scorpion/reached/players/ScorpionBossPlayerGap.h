/*
 * Supplies the interval that decides how far ahead the boss counts the player as reached.
 */
#pragma once

#include <memory>

#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Players {

// The player is reached within 9 ahead of the boss.
class ScorpionBossPlayerGap final : public virtual Gaps::IReachedItemGap, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gaps::IReachedItemGap>;

    // Each call builds its own interval, so callers share none. At 9.0 against 1.1 for other
    // kinds, the boss reacts to the player from much farther off.
    std::shared_ptr<Gaps::IGapInterval> GapToHandle() const override {
        return std::make_shared<Gaps::GapInterval>(9.0f);
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Players
