/*
 * Makes a separate managed type of PositiveReachedItemGap for this fence, adding no members or
 * overrides of its own.
 */
#pragma once

#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Electric::Fences {

class ElectricFenceGap : public Gaps::PositiveReachedItemGap, public virtual Platform::Engine::Managed {};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Electric::Fences
