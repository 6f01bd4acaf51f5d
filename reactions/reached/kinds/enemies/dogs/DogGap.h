/*
 * Fixes the gap for a reached dog at a constant 45, by overriding Discover with no state and no
 * calculation.
 */
#pragma once

#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Dogs {

class DogGap : public Gaps::PositiveReachedItemGap, public virtual Platform::Engine::Managed {
public:
    float Discover() const override { return 45.0F; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Dogs
