/*
 * Describes as compile-time data which animator set the scorpion boss goes to for a given animator
 * parameter. Each class pairs one source set with its routes and passes itself to the shared row
 * base, which can then read both constants. Followed across the tables, a fight can go from
 * InitialSet by Fight to FightSet, by Attack to AttackFightSet, by Kill to KillFightSet, by Kill
 * again to RageFightSet, and by Fight back to FightSet. BuildingSet, HitReactRivalSet and
 * DieFightSet appear only as targets and have no routes out in these tables.
 */
#pragma once

#include <array>

#include "animation/RowSetTransitions.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::SetTransitions {

// The scorpion boss's ten set tables. Its kill leads into the kill set from the attack, forward and backward sets,
// and into the rage set from the fail, hit-reaction and kill sets; its roof sequence starts with the attack from
// the initial set into the building set.

using ScorpionState = Generated::Enums::Animators::States::ScorpionBossAnimatorState;
using ScorpionParameter = Generated::Enums::Animators::Parameters::AnimatorParameter;
using ScorpionSetRoute = Core::Animations::SetRoute<ScorpionState>;
// Fixes the state type, so that a table has to name only itself; it must offer the static
// constants `Set` and `Routes`.
template <class TTable>
using ScorpionRowSetTransitions = Core::Animations::RowSetTransitions<TTable, ScorpionState>;

class ScorpionBossInitialSetTransitions final : public ScorpionRowSetTransitions<ScorpionBossInitialSetTransitions> {
public:
    static constexpr ScorpionState Set = ScorpionState::InitialSet;
    // The array's length is deduced from the entries, so a route can be added without a count,
    // provided each entry is a ScorpionSetRoute.
    static constexpr std::array Routes{ScorpionSetRoute{ScorpionParameter::Attack, ScorpionState::BuildingSet},
                                       ScorpionSetRoute{ScorpionParameter::Forward, ScorpionState::ForwardFightSet},
                                       ScorpionSetRoute{ScorpionParameter::Backward, ScorpionState::BackwardFightSet},
                                       ScorpionSetRoute{ScorpionParameter::Fight, ScorpionState::FightSet}};
};

class ScorpionBossRivalSetTransitions final : public ScorpionRowSetTransitions<ScorpionBossRivalSetTransitions> {
public:
    // None of these tables has a route into RivalSet; they only lead out of it.
    static constexpr ScorpionState Set = ScorpionState::RivalSet;
    // HitReact goes to the rival hit-reaction set here, whereas the fight and fail tables send it
    // to HitReactFightSet. The other three routes join the ordinary fight sets.
    static constexpr std::array Routes{ScorpionSetRoute{ScorpionParameter::HitReact, ScorpionState::HitReactRivalSet},
                                       ScorpionSetRoute{ScorpionParameter::Fight, ScorpionState::FightSet},
                                       ScorpionSetRoute{ScorpionParameter::Forward, ScorpionState::ForwardFightSet},
                                       ScorpionSetRoute{ScorpionParameter::Backward, ScorpionState::BackwardFightSet}};
};

class ScorpionBossFightSetTransitions final : public ScorpionRowSetTransitions<ScorpionBossFightSetTransitions> {
public:
    static constexpr ScorpionState Set = ScorpionState::FightSet;
    // There is no Forward, Backward or Kill route from here. A kill needs a step between, for
    // example Attack to AttackFightSet and then Kill to KillFightSet.
    static constexpr std::array Routes{ScorpionSetRoute{ScorpionParameter::Attack, ScorpionState::AttackFightSet},
                                       ScorpionSetRoute{ScorpionParameter::Fail, ScorpionState::FailFightSet},
                                       ScorpionSetRoute{ScorpionParameter::HitReact, ScorpionState::HitReactFightSet}};
};

class ScorpionBossAttackFightSetTransitions final
    : public ScorpionRowSetTransitions<ScorpionBossAttackFightSetTransitions> {
public:
    static constexpr ScorpionState Set = ScorpionState::AttackFightSet;
    // Fail and HitReact have no route from an attack; Fight has to lead back to FightSet first,
    // which has both.
    static constexpr std::array Routes{ScorpionSetRoute{ScorpionParameter::Forward, ScorpionState::ForwardFightSet},
                                       ScorpionSetRoute{ScorpionParameter::Backward, ScorpionState::BackwardFightSet},
                                       ScorpionSetRoute{ScorpionParameter::Fight, ScorpionState::FightSet},
                                       ScorpionSetRoute{ScorpionParameter::Kill, ScorpionState::KillFightSet}};
};

class ScorpionBossBackwardFightSetTransitions final
    : public ScorpionRowSetTransitions<ScorpionBossBackwardFightSetTransitions> {
public:
    static constexpr ScorpionState Set = ScorpionState::BackwardFightSet;
    // Forward has no route from here, although the forward table does have one to this set. One
    // way round is Fight, then HitReact, then Forward.
    static constexpr std::array Routes{ScorpionSetRoute{ScorpionParameter::Fight, ScorpionState::FightSet},
                                       ScorpionSetRoute{ScorpionParameter::Kill, ScorpionState::KillFightSet}};
};

class ScorpionBossForwardFightSetTransitions final
    : public ScorpionRowSetTransitions<ScorpionBossForwardFightSetTransitions> {
public:
    static constexpr ScorpionState Set = ScorpionState::ForwardFightSet;
    // Backward crosses over directly, without passing through FightSet.
    static constexpr std::array Routes{ScorpionSetRoute{ScorpionParameter::Backward, ScorpionState::BackwardFightSet},
                                       ScorpionSetRoute{ScorpionParameter::Fight, ScorpionState::FightSet},
                                       ScorpionSetRoute{ScorpionParameter::Kill, ScorpionState::KillFightSet}};
};

class ScorpionBossFailFightSetTransitions final
    : public ScorpionRowSetTransitions<ScorpionBossFailFightSetTransitions> {
public:
    static constexpr ScorpionState Set = ScorpionState::FailFightSet;
    // The only table with a Die route, so DieFightSet is reached from FightSet by Fail and then
    // Die. The same Kill parameter has a different target here than in the attack and movement
    // tables.
    static constexpr std::array Routes{ScorpionSetRoute{ScorpionParameter::HitReact, ScorpionState::HitReactFightSet},
                                       ScorpionSetRoute{ScorpionParameter::Die, ScorpionState::DieFightSet},
                                       ScorpionSetRoute{ScorpionParameter::Kill, ScorpionState::RageFightSet}};
};

class ScorpionBossHitReactFightSetTransitions final
    : public ScorpionRowSetTransitions<ScorpionBossHitReactFightSetTransitions> {
public:
    static constexpr ScorpionState Set = ScorpionState::HitReactFightSet;
    // A second HitReact has no route from here: Fight must return to FightSet before the next one.
    // There is no Die route either, so dying from here takes Fight, Fail and Die.
    static constexpr std::array Routes{ScorpionSetRoute{ScorpionParameter::Forward, ScorpionState::ForwardFightSet},
                                       ScorpionSetRoute{ScorpionParameter::Backward, ScorpionState::BackwardFightSet},
                                       ScorpionSetRoute{ScorpionParameter::Fight, ScorpionState::FightSet},
                                       ScorpionSetRoute{ScorpionParameter::Kill, ScorpionState::RageFightSet}};
};

class ScorpionBossKillFightSetTransitions final
    : public ScorpionRowSetTransitions<ScorpionBossKillFightSetTransitions> {
public:
    static constexpr ScorpionState Set = ScorpionState::KillFightSet;
    // Kill is the only way out, so the parameter is used twice in a row: once to enter this set
    // and once to leave it for the rage. A single entry still deduces an array, of length one.
    static constexpr std::array Routes{ScorpionSetRoute{ScorpionParameter::Kill, ScorpionState::RageFightSet}};
};

class ScorpionBossRageFightSetTransitions final
    : public ScorpionRowSetTransitions<ScorpionBossRageFightSetTransitions> {
public:
    static constexpr ScorpionState Set = ScorpionState::RageFightSet;
    // With no Kill route, the rage cannot lead straight into another kill; Backward and then Kill
    // reaches KillFightSet again. Forward is likewise absent, unlike in the hit-reaction table.
    static constexpr std::array Routes{ScorpionSetRoute{ScorpionParameter::Fight, ScorpionState::FightSet},
                                       ScorpionSetRoute{ScorpionParameter::Backward, ScorpionState::BackwardFightSet}};
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::SetTransitions
