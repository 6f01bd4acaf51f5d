#pragma once

#include <array>

#include "persons/player/animations/set_transitions/PlayerSetRoute.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions::Fighting::NoWeapon {

// A failed attack can only step back. The player's animator installer registers this table, not the set-transition
// installer.
class PlayerFailAttackFightSetTransitions final : public PlayerRowSetTransitions<PlayerFailAttackFightSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::FailAttackFightSet;
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Backward, PlayerState::BackwardFightSet}};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions::Fighting::NoWeapon
