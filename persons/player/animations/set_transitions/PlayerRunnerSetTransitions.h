/*
 * Lists, set by set, which set a parameter leads to while the player runs, meets an obstacle or
 * rival, or finishes a fight. The tables are separate types tied together by their targets: the
 * target of one route is often the starting set of another table, so a sequence of parameters
 * walks from table to table. Changing a target therefore also changes which parameters work next.
 * Several rows send different parameters to one set on purpose of sharing its outcome, and a
 * parameter without a row has no route from that set.
 */
#pragma once

#include <array>

#include "persons/player/animations/set_transitions/PlayerSetRoute.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions::Runner {

// Where a running encounter goes when a reaction asks for a parameter its current state has no group for: from
// running past an obstacle to failing, being hit or dying, and into a fight.

class PlayerRunSetTransitions final : public PlayerRowSetTransitions<PlayerRunSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::RunSet;
    // Plain running has a route into the fight and no others; hits, failures and deaths get their
    // routes from the encounter sets.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Fight, PlayerState::FightSet}};
};

class PlayerWallSetTransitions final : public PlayerRowSetTransitions<PlayerWallSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::WallSet;
    // Fail is the one way out by parameter; HitReact has no row here, unlike at a dead end.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Fail, PlayerState::FailWallSet}};
};

// A dead end fails like a wall: a blow there ends in the wall's failure set.
class PlayerDeadEndSetTransitions final : public PlayerRowSetTransitions<PlayerDeadEndSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::DeadEndSet;
    // The parameter differs from the wall's: there Fail leads to FailWallSet, here HitReact does
    // and Fail has no row.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::HitReact, PlayerState::FailWallSet}};
};

class PlayerChasmSetTransitions final : public PlayerRowSetTransitions<PlayerChasmSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::ChasmSet;
    // A blow over a chasm is as final as a death: HitReact and Die share DieChasmSet, so there is
    // no separate hit reaction to come back from.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Fail, PlayerState::FailChasmSet},
                                       PlayerSetRoute{PlayerParameter::Die, PlayerState::DieChasmSet},
                                       PlayerSetRoute{PlayerParameter::HitReact, PlayerState::DieChasmSet}};
};

class PlayerFailChasmSetTransitions final : public PlayerRowSetTransitions<PlayerFailChasmSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::FailChasmSet;
    // Keeps the chasm's two deadly routes after the failure. Fail followed by HitReact goes
    // ChasmSet, FailChasmSet, DieChasmSet.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Die, PlayerState::DieChasmSet},
                                       PlayerSetRoute{PlayerParameter::HitReact, PlayerState::DieChasmSet}};
};

class PlayerPropSetTransitions final : public PlayerRowSetTransitions<PlayerPropSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::PropSet;
    // Die does not reach a death set directly. It leads to HitReactRivalSet, whose own table then
    // takes Die to DieRivalSet, so by routes alone the death takes two steps.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::HitReact, PlayerState::HitReactRivalSet},
                                       PlayerSetRoute{PlayerParameter::Die, PlayerState::HitReactRivalSet}};
};

class PlayerRivalSetTransitions final : public PlayerRowSetTransitions<PlayerRivalSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::RivalSet;
    // Die shares the hit reaction's target, as in the prop's table, and the death set comes one
    // step later. Fight leaves the running encounter for the unarmed stance.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Attack, PlayerState::AttackRivalSet},
                                       PlayerSetRoute{PlayerParameter::Dodge, PlayerState::DodgeRivalSet},
                                       PlayerSetRoute{PlayerParameter::HitReact, PlayerState::HitReactRivalSet},
                                       PlayerSetRoute{PlayerParameter::Die, PlayerState::HitReactRivalSet},
                                       PlayerSetRoute{PlayerParameter::Fail, PlayerState::FailRivalSet},
                                       PlayerSetRoute{PlayerParameter::Fight, PlayerState::FightSet}};
};

class PlayerAttackRivalSetTransitions final : public PlayerRowSetTransitions<PlayerAttackRivalSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::AttackRivalSet;
    // An attack on a rival can turn into a fight, but has no route for a hit, a failure or a
    // death.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Fight, PlayerState::FightSet}};
};

// A dodge leads nowhere by parameter: the player leaves it only through its own groups or its run.
class PlayerDodgeRivalSetTransitions final : public PlayerRowSetTransitions<PlayerDodgeRivalSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::DodgeRivalSet;
    // The element type and the size are written out because an empty initializer gives the
    // compiler nothing to deduce them from, unlike in the other tables.
    static constexpr std::array<PlayerSetRoute, 0> Routes{};
};

class PlayerFailRivalSetTransitions final : public PlayerRowSetTransitions<PlayerFailRivalSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::FailRivalSet;
    // The same two routes as the prop's table: after failing against a rival, a blow and a death
    // both begin with the hit reaction.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::HitReact, PlayerState::HitReactRivalSet},
                                       PlayerSetRoute{PlayerParameter::Die, PlayerState::HitReactRivalSet}};
};

class PlayerHitReactRivalSetTransitions final : public PlayerRowSetTransitions<PlayerHitReactRivalSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::HitReactRivalSet;
    // The one table here that leads to DieRivalSet, so the rival and prop deaths depend on this
    // row. HitReact has no row, while the unarmed hit reaction does route it back to itself.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Die, PlayerState::DieRivalSet}};
};

class PlayerDogRivalSetTransitions final : public PlayerRowSetTransitions<PlayerDogRivalSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::DogRivalSet;
    // Attack and Fail have sets of their own for the dog, but Dodge shares DodgeRivalSet with the
    // ordinary rival, so a change to that set affects both.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Attack, PlayerState::AttackDogRivalSet},
                                       PlayerSetRoute{PlayerParameter::Dodge, PlayerState::DodgeRivalSet},
                                       PlayerSetRoute{PlayerParameter::Fail, PlayerState::FailDogRivalSet}};
};

class PlayerScorpionBossSetTransitions final : public PlayerRowSetTransitions<PlayerScorpionBossSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::ScorpionBossSet;
    // The boss encounter enters the fight at the stance or directly at a step. Both step sets have
    // a Fight row, so all three ways can reach FightSet.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Fight, PlayerState::FightSet},
                                       PlayerSetRoute{PlayerParameter::Forward, PlayerState::ForwardFightSet},
                                       PlayerSetRoute{PlayerParameter::Backward, PlayerState::BackwardFightSet}};
};

class PlayerForwardFightSetTransitions final : public PlayerRowSetTransitions<PlayerForwardFightSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::ForwardFightSet;
    // A forward step can only return to the stance by route; Kill is offered after a backward
    // step, not here.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Fight, PlayerState::FightSet}};
};

class PlayerBackwardFightSetTransitions final : public PlayerRowSetTransitions<PlayerBackwardFightSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::BackwardFightSet;
    // Besides the attack's table, this is the other place that routes to KillFightSet, so a kill
    // can follow a step back without returning to the stance.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Fight, PlayerState::FightSet},
                                       PlayerSetRoute{PlayerParameter::Kill, PlayerState::KillFightSet}};
};

class PlayerKillFightSetTransitions final : public PlayerRowSetTransitions<PlayerKillFightSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::KillFightSet;
    // Forward means victory here, while in the attack, dodge, hit reaction and boss tables it
    // leads to ForwardFightSet. From an attack, Kill and then Forward end in VictorySet.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::Forward, PlayerState::VictorySet}};
};

class PlayerDodgeFightSetTransitions final : public PlayerRowSetTransitions<PlayerDodgeFightSetTransitions> {
public:
    static constexpr PlayerState Set = PlayerState::DodgeFightSet;
    // Attack has no row, so a counterattack by route goes through the stance: Fight to FightSet,
    // then Attack to AttackFightSet. Die likewise needs HitReact first.
    static constexpr std::array Routes{PlayerSetRoute{PlayerParameter::HitReact, PlayerState::HitReactFightSet},
                                       PlayerSetRoute{PlayerParameter::Fight, PlayerState::FightSet},
                                       PlayerSetRoute{PlayerParameter::Forward, PlayerState::ForwardFightSet},
                                       PlayerSetRoute{PlayerParameter::Backward, PlayerState::BackwardFightSet}};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions::Runner
