/*
 * Gives the scorpion boss a constant gap of 20, overriding Discover alone and leaving the rest to
 * the reached-item gap it derives from.
 */
#pragma once

#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion {

class ScorpionBossGap : public Gaps::PositiveReachedItemGap, public virtual Platform::Engine::Managed {
public:
    float Discover() const override { return 20.0F; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion
