/*
 * Splits the boss's animator states among five handlers, each naming its own through Keys(). The
 * lists don't overlap, so a state gets its start velocity or sound from one handler at most; a
 * state added here should stay in a single list.
 */
#include "enemies/bosses/scorpion/animations/state_handlers/ScorpionBossAnimatorStateHandlers.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::StateHandlers {

std::vector<ScorpionState> FallScorpionBossAnimatorStateHandler::Keys() const {
    return {ScorpionState::BuildingSetFall};
}

std::vector<ScorpionState> InitialSetScorpionBossAnimatorStateHandler::Keys() const {
    return {ScorpionState::InitialSet};
}

std::vector<ScorpionState> RunScorpionBossAnimatorStateHandler::Keys() const {
    return {ScorpionState::FightSetRunToAttack};
}

// RivalSetRun is the state the chaser places the boss in, so despite its name it starts at
// WalkVelocity, 2.0, and not at the run's 4.0.
std::vector<ScorpionState> WalkScorpionBossAnimatorStateHandler::Keys() const {
    return {ScorpionState::RivalSetRun, ScorpionState::ForwardFightSetForward};
}

std::vector<ScorpionState> RageScorpionBossAnimatorStateHandler::Keys() const {
    return {ScorpionState::BuildingSetRageTop,         ScorpionState::BuildingSetRageBottom90,
            ScorpionState::RageFightSetRage1,          ScorpionState::RageFightSetRage2,
            ScorpionState::HitReactRivalSetRage,       ScorpionState::DieFightSetRage1,
            ScorpionState::DieFightSetRage2,           ScorpionState::DieFightSetRage3,
            ScorpionState::DieFightSetRage4,           ScorpionState::FightSetIdleAggressiveRage1,
            ScorpionState::FightSetIdleAggressiveRage2};
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::StateHandlers
