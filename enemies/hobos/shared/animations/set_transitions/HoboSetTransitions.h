/*
 * Describes, as compile-time data, the jumps between a hobo's animation sets: each class names one
 * set and the set that each command leads to from there. Together the tables form a graph with a
 * rival half, met on the run, and a fight half of standing, stepping and striking. InitialSet
 * leads into both, HitReactRivalSet leads from the first to the second, and FightSet leads back to
 * InitialSet by Run. Within a table no parameter occurs twice, so at most one route fits a
 * command.
 */
#pragma once

#include <array>

#include "animation/RowSetTransitions.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::SetTransitions {

// Where a hobo goes when a command finds no group in its current state. The kill sets, the kills, the deaths and
// the fail after a missed attack have no table: a command there stays inside the set.

using HoboState = Generated::Enums::Animators::States::HoboAnimatorState;
using HoboParameter = Generated::Enums::Animators::Parameters::AnimatorParameter;
using HoboSetRoute = Core::Animations::SetRoute<HoboState>;
// Each table passes itself as TTable, which lets the base find Set and Routes by name at compile
// time; a new table has to use exactly these two names.
template <class TTable>
using HoboRowSetTransitions = Core::Animations::RowSetTransitions<TTable, HoboState>;

// The hub of the graph: Run takes the hobo into the rival half, the other three commands straight
// into the fight half.
class HoboInitialSetTransitions final : public HoboRowSetTransitions<HoboInitialSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::InitialSet;
    // The array's length is deduced from the routes listed, so a route can be added without
    // touching a count; an empty list would not compile.
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::Run, HoboState::RivalSet},
                                       HoboSetRoute{HoboParameter::Fight, HoboState::FightSet},
                                       HoboSetRoute{HoboParameter::Forward, HoboState::ForwardFightSet},
                                       HoboSetRoute{HoboParameter::Backward, HoboState::BackwardFightSet}};
};

// A running encounter is settled by Attack or Fail. Kill, Die and HitReact have no route from here
// and become possible one set later: Attack leads to AttackRivalSet, and Kill from there to
// KillRivalSet.
class HoboRivalSetTransitions final : public HoboRowSetTransitions<HoboRivalSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::RivalSet;
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::Attack, HoboState::AttackRivalSet},
                                       HoboSetRoute{HoboParameter::Fail, HoboState::FailRivalSet}};
};

// The one table whose Fail leads to FailAttackRivalSet; from RivalSet the same command gives
// FailRivalSet. The target depends on the set as well as on the command.
class HoboAttackRivalSetTransitions final : public HoboRowSetTransitions<HoboAttackRivalSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::AttackRivalSet;
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::Die, HoboState::DieRivalSet},
                                       HoboSetRoute{HoboParameter::HitReact, HoboState::HitReactRivalSet},
                                       HoboSetRoute{HoboParameter::Kill, HoboState::KillRivalSet},
                                       HoboSetRoute{HoboParameter::Fail, HoboState::FailAttackRivalSet}};
};

// Shares its three routes with AttackRivalSet but has no Fail, since the hobo has failed already.
class HoboFailRivalSetTransitions final : public HoboRowSetTransitions<HoboFailRivalSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::FailRivalSet;
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::Die, HoboState::DieRivalSet},
                                       HoboSetRoute{HoboParameter::HitReact, HoboState::HitReactRivalSet},
                                       HoboSetRoute{HoboParameter::Kill, HoboState::KillRivalSet}};
};

// The bridge between the halves: a hobo hit on the run goes on into a standing fight. For example
// RivalSet, Fail, FailRivalSet, HitReact, HitReactRivalSet, Fight ends in FightSet.
class HoboHitReactRivalSetTransitions final : public HoboRowSetTransitions<HoboHitReactRivalSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::HitReactRivalSet;
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::Fight, HoboState::FightSet},
                                       HoboSetRoute{HoboParameter::Forward, HoboState::ForwardFightSet},
                                       HoboSetRoute{HoboParameter::Backward, HoboState::BackwardFightSet}};
};

// Ends in KillRivalSet, the same kill that a rival attack leads to, so a change to that set shows
// in both.
class HoboFootballKillSetTransitions final : public HoboRowSetTransitions<HoboFootballKillSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::FootballKillSet;
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::Kill, HoboState::KillRivalSet}};
};

// Forward and Backward have no route here, and neither has Die: a death in the fight half goes
// through Fail first, from FightSet to FailFightSet and by Die to DieFightSet.
class HoboFightSetTransitions final : public HoboRowSetTransitions<HoboFightSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::FightSet;
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::Attack, HoboState::AttackFightSet},
                                       HoboSetRoute{HoboParameter::Fail, HoboState::FailFightSet},
                                       HoboSetRoute{HoboParameter::Run, HoboState::InitialSet},
                                       HoboSetRoute{HoboParameter::HitReact, HoboState::HitReactFightSet},
                                       HoboSetRoute{HoboParameter::Kill, HoboState::KillFightSet}};
};

// After a strike the hobo may step, stand or finish with Kill. There is no route for Attack, so a
// further attack set is reached by way of FightSet.
class HoboAttackFightSetTransitions final : public HoboRowSetTransitions<HoboAttackFightSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::AttackFightSet;
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::Forward, HoboState::ForwardFightSet},
                                       HoboSetRoute{HoboParameter::Backward, HoboState::BackwardFightSet},
                                       HoboSetRoute{HoboParameter::Fight, HoboState::FightSet},
                                       HoboSetRoute{HoboParameter::Kill, HoboState::KillFightSet}};
};

// Can turn into a step back directly, while BackwardFightSet has no route the other way.
class HoboForwardFightSetTransitions final : public HoboRowSetTransitions<HoboForwardFightSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::ForwardFightSet;
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::Fight, HoboState::FightSet},
                                       HoboSetRoute{HoboParameter::Backward, HoboState::BackwardFightSet}};
};

// Fight is the sole way out. To step forward again by these routes a hobo goes from here by Fight
// to FightSet, by Attack to AttackFightSet and by Forward to ForwardFightSet.
class HoboBackwardFightSetTransitions final : public HoboRowSetTransitions<HoboBackwardFightSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::BackwardFightSet;
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::Fight, HoboState::FightSet}};
};

// The one table that leads to DieFightSet; HitReact is the way on for a hobo that survives.
class HoboFailFightSetTransitions final : public HoboRowSetTransitions<HoboFailFightSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::FailFightSet;
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::HitReact, HoboState::HitReactFightSet},
                                       HoboSetRoute{HoboParameter::Die, HoboState::DieFightSet}};
};

// Offers the same three targets as HitReactRivalSet, so a hobo recovers alike whichever half it
// was hit in.
class HoboHitReactFightSetTransitions final : public HoboRowSetTransitions<HoboHitReactFightSetTransitions> {
public:
    static constexpr HoboState Set = HoboState::HitReactFightSet;
    static constexpr std::array Routes{HoboSetRoute{HoboParameter::Forward, HoboState::ForwardFightSet},
                                       HoboSetRoute{HoboParameter::Backward, HoboState::BackwardFightSet},
                                       HoboSetRoute{HoboParameter::Fight, HoboState::FightSet}};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::SetTransitions
