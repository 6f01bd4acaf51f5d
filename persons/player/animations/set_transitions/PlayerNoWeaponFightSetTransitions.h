/*
 * Holds the routes between the unarmed fight's sets as compile-time data. Each table names the set
 * it starts from and pairs parameters with target sets, and passes itself to the row template so
 * the base can read both. A fight moves from the stance to an attack, a dodge or a hit reaction
 * and back by Fight, while the tables for stepping, dodging and killing are in the runner header.
 */
#pragma once

#include <array>

#include "persons/player/animations/set_transitions/PlayerSetRoute.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions::Fighting::NoWeapon {

// The unarmed fight from its idle stance: attacking, being hit, dodging, stepping, killing and dying.

class PlayerFightSetTransitions final : public PlayerRowSetTransitions<PlayerFightSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::FightSet;
    // Killing and stepping have no row here: they start from the attack. For example, Attack leads
    // to AttackFightSet, and Kill from there leads to KillFightSet.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Attack, PlayerState::AttackFightSet},
                                       PlayerSetRoute{PlayerParameter::HitReact, PlayerState::HitReactFightSet},
                                       PlayerSetRoute{PlayerParameter::Dodge, PlayerState::DodgeFightSet},
                                       PlayerSetRoute{PlayerParameter::Die, PlayerState::DieFightSet},
                                       PlayerSetRoute{PlayerParameter::Fail, PlayerState::FailFightSet}};
};

class PlayerAttackFightSetTransitions final : public PlayerRowSetTransitions<PlayerAttackFightSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::AttackFightSet;
    // Fail goes to the failed attack's own set, not to FailFightSet as it does from the stance.
    // Die has no row, so by these tables death passes through the hit reaction: HitReact to
    // HitReactFightSet, then Die to DieFightSet.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::HitReact, PlayerState::HitReactFightSet},
                                       PlayerSetRoute{PlayerParameter::Kill, PlayerState::KillFightSet},
                                       PlayerSetRoute{PlayerParameter::Fight, PlayerState::FightSet},
                                       PlayerSetRoute{PlayerParameter::Backward, PlayerState::BackwardFightSet},
                                       PlayerSetRoute{PlayerParameter::Forward, PlayerState::ForwardFightSet},
                                       PlayerSetRoute{PlayerParameter::Fail, PlayerState::FailAttackFightSet}};
};

class PlayerFailFightSetTransitions final : public PlayerRowSetTransitions<PlayerFailFightSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::FailFightSet;
    // No row leads straight back to the stance; the way back is HitReact first, then Fight from
    // the hit reaction's table.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::HitReact, PlayerState::HitReactFightSet},
                                       PlayerSetRoute{PlayerParameter::Die, PlayerState::DieFightSet}};
};

class PlayerHitReactFightSetTransitions final : public PlayerRowSetTransitions<PlayerHitReactFightSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::HitReactFightSet;
    // HitReact names its own set, so a second blow during the reaction still has a target. Two
    // blows and a death read HitReactFightSet, HitReactFightSet, DieFightSet.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::HitReact, PlayerState::HitReactFightSet},
                                       PlayerSetRoute{PlayerParameter::Die, PlayerState::DieFightSet},
                                       PlayerSetRoute{PlayerParameter::Fight, PlayerState::FightSet},
                                       PlayerSetRoute{PlayerParameter::Backward, PlayerState::BackwardFightSet},
                                       PlayerSetRoute{PlayerParameter::Forward, PlayerState::ForwardFightSet}};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions::Fighting::NoWeapon
