/*
 * Gives the set tables short names and fixes their state type to the player's, so a table passes
 * just itself to the row template and cannot mix in another animator's states.
 */
#pragma once

#include "animation/RowSetTransitions.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions {

// The words of the player's set tables.
using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
using PlayerParameter = Generated::Enums::Animators::Parameters::AnimatorParameter;
using PlayerSetRoute = Core::Animations::SetRoute<PlayerState>;
template <class TTable>
using PlayerRowSetTransitions = Core::Animations::RowSetTransitions<TTable, PlayerState>;

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions
