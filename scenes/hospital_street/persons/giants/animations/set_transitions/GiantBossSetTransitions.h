/*
 * Describes the giant's animator as a graph at compile time: each table names the set it leaves,
 * and its routes pair a parameter with the set that parameter leads to. The sets fall into two
 * groups, an encounter with a rival in passing and a standing fight, and the run set opens the way
 * to both. A hit reaction carries the giant from the first group into the second, while the way
 * back to the run set starts at FightSet or AttackRivalSet. The tables hold no run-time state and
 * don't refer to one another, so a path exists only where the target of one route is the Set of
 * another table.
 */
#pragma once

#include <array>

#include "animation/RowSetTransitions.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::SetTransitions {

// The giant's eleven set tables. From its attack in passing both the run and the turn lead back into the run set;
// its fail in a fight has no way to the kill set, which only the attack and the step back reach; the kill, the
// death and the run-up states have no table: a command there stays inside the set.

using GiantState = Generated::Enums::Animators::States::GiantBossAnimatorState;
using GiantParameter = Generated::Enums::Animators::Parameters::AnimatorParameter;
using GiantSetRoute = Core::Animations::SetRoute<GiantState>;
// A table passes itself as TTable, so the base can reach the table's static Set and Routes at
// compile time; both names must therefore stay public and keep their spelling.
template <class TTable>
using GiantRowSetTransitions = Core::Animations::RowSetTransitions<TTable, GiantState>;

// The meaning of a parameter depends on the set being left: Run leads from here to RivalSet, but
// from AttackRivalSet or FightSet it leads back here. A passing attack thus goes RunSet, Run,
// RivalSet, Attack, AttackRivalSet, Run, RunSet.
class GiantBossRunSetTransitions final : public GiantRowSetTransitions<GiantBossRunSetTransitions> {
public:
    static constexpr GiantState Set = GiantState::RunSet;
    // The array's length is deduced from its initializers, so a route can be added without
    // touching a count; every element has to be a GiantSetRoute for the deduction to work.
    static constexpr std::array Routes{GiantSetRoute{GiantParameter::Run, GiantState::RivalSet},
                                       GiantSetRoute{GiantParameter::Fight, GiantState::FightSet},
                                       GiantSetRoute{GiantParameter::Forward, GiantState::ForwardFightSet},
                                       GiantSetRoute{GiantParameter::Backward, GiantState::BackwardFightSet}};
};

// There is no route back to RunSet from here; the giant has to pass through the attack set first,
// or leave by way of a fail or a kill.
class GiantBossRivalSetTransitions final : public GiantRowSetTransitions<GiantBossRivalSetTransitions> {
public:
    static constexpr GiantState Set = GiantState::RivalSet;
    static constexpr std::array Routes{GiantSetRoute{GiantParameter::Attack, GiantState::AttackRivalSet},
                                       GiantSetRoute{GiantParameter::Fail, GiantState::FailRivalSet},
                                       GiantSetRoute{GiantParameter::Kill, GiantState::KillRivalSet}};
};

class GiantBossAttackRivalSetTransitions final : public GiantRowSetTransitions<GiantBossAttackRivalSetTransitions> {
public:
    static constexpr GiantState Set = GiantState::AttackRivalSet;
    static constexpr std::array Routes{GiantSetRoute{GiantParameter::Kill, GiantState::KillRivalSet},
                                       GiantSetRoute{GiantParameter::Run, GiantState::RunSet},
                                       GiantSetRoute{GiantParameter::Turn, GiantState::RunSet},
                                       GiantSetRoute{GiantParameter::HitReact, GiantState::HitReactRivalSet}};
};

// Unlike the attack set, this one has no Run or Turn route: after a failed passing attack the
// giant is either hit or goes on to the kill.
class GiantBossAttackFailRivalSetTransitions final
    : public GiantRowSetTransitions<GiantBossAttackFailRivalSetTransitions> {
public:
    static constexpr GiantState Set = GiantState::FailRivalSet;
    static constexpr std::array Routes{GiantSetRoute{GiantParameter::Kill, GiantState::KillRivalSet},
                                       GiantSetRoute{GiantParameter::HitReact, GiantState::HitReactRivalSet}};
};

// Joins the two groups: all three routes end in fight sets, so a giant hit in passing goes on into
// a standing fight and not back to its run.
class GiantBossHitReactRivalSetTransitions final
    : public GiantRowSetTransitions<GiantBossHitReactRivalSetTransitions> {
public:
    static constexpr GiantState Set = GiantState::HitReactRivalSet;
    static constexpr std::array Routes{GiantSetRoute{GiantParameter::Fight, GiantState::FightSet},
                                       GiantSetRoute{GiantParameter::Forward, GiantState::ForwardFightSet},
                                       GiantSetRoute{GiantParameter::Backward, GiantState::BackwardFightSet}};
};

// The hub of the fight, to which the attack, the hit reaction and both steps return through Fight.
// It has no Kill or Die route: a kill goes through AttackFightSet or BackwardFightSet, and a death
// goes through FailFightSet.
class GiantBossFightSetTransitions final : public GiantRowSetTransitions<GiantBossFightSetTransitions> {
public:
    static constexpr GiantState Set = GiantState::FightSet;
    static constexpr std::array Routes{GiantSetRoute{GiantParameter::Attack, GiantState::AttackFightSet},
                                       GiantSetRoute{GiantParameter::Fail, GiantState::FailFightSet},
                                       GiantSetRoute{GiantParameter::Run, GiantState::RunSet},
                                       GiantSetRoute{GiantParameter::HitReact, GiantState::HitReactFightSet},
                                       GiantSetRoute{GiantParameter::Forward, GiantState::ForwardFightSet},
                                       GiantSetRoute{GiantParameter::Backward, GiantState::BackwardFightSet}};
};

// Has no HitReact route, so from here a hit reaction is reached by way of FightSet: Fight first,
// then HitReact.
class GiantBossAttackFightSetTransitions final : public GiantRowSetTransitions<GiantBossAttackFightSetTransitions> {
public:
    static constexpr GiantState Set = GiantState::AttackFightSet;
    static constexpr std::array Routes{GiantSetRoute{GiantParameter::Forward, GiantState::ForwardFightSet},
                                       GiantSetRoute{GiantParameter::Backward, GiantState::BackwardFightSet},
                                       GiantSetRoute{GiantParameter::Fight, GiantState::FightSet},
                                       GiantSetRoute{GiantParameter::Kill, GiantState::KillFightSet}};
};

// The one table with a route to DieFightSet. A giant that survives its fail can't go straight back
// to FightSet: the path is HitReact to HitReactFightSet, then Fight.
class GiantBossFailFightSetTransitions final : public GiantRowSetTransitions<GiantBossFailFightSetTransitions> {
public:
    static constexpr GiantState Set = GiantState::FailFightSet;
    static constexpr std::array Routes{GiantSetRoute{GiantParameter::HitReact, GiantState::HitReactFightSet},
                                       GiantSetRoute{GiantParameter::Die, GiantState::DieFightSet}};
};

class GiantBossHitReactFightSetTransitions final
    : public GiantRowSetTransitions<GiantBossHitReactFightSetTransitions> {
public:
    static constexpr GiantState Set = GiantState::HitReactFightSet;
    static constexpr std::array Routes{GiantSetRoute{GiantParameter::Fight, GiantState::FightSet},
                                       GiantSetRoute{GiantParameter::Forward, GiantState::ForwardFightSet},
                                       GiantSetRoute{GiantParameter::Backward, GiantState::BackwardFightSet}};
};

// The two steps aren't symmetrical: Backward leads from here to the backward set, but that set has
// no Forward route and returns through FightSet.
class GiantBossForwardFightSetTransitions final : public GiantRowSetTransitions<GiantBossForwardFightSetTransitions> {
public:
    static constexpr GiantState Set = GiantState::ForwardFightSet;
    static constexpr std::array Routes{GiantSetRoute{GiantParameter::Fight, GiantState::FightSet},
                                       GiantSetRoute{GiantParameter::Backward, GiantState::BackwardFightSet}};
};

// Kill is open from the step back but not from the step forward, so a giant that has stepped
// forward needs Backward or another route before it can kill.
class GiantBossBackwardFightSetTransitions final
    : public GiantRowSetTransitions<GiantBossBackwardFightSetTransitions> {
public:
    static constexpr GiantState Set = GiantState::BackwardFightSet;
    static constexpr std::array Routes{GiantSetRoute{GiantParameter::Fight, GiantState::FightSet},
                                       GiantSetRoute{GiantParameter::Kill, GiantState::KillFightSet}};
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::SetTransitions
