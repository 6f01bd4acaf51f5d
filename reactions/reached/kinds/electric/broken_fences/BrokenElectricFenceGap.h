/*
 * Gives PositiveReachedItemGap a distinct managed type for the broken fence; the empty body leaves
 * the inherited gap behaviour as it is.
 */
#pragma once

#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Electric::BrokenFences {

class BrokenElectricFenceGap : public Gaps::PositiveReachedItemGap, public virtual Platform::Engine::Managed {};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Electric::BrokenFences
