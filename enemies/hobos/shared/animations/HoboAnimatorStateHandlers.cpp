/*
 * Holds the parts of the hobo state handlers that need more than a line in the header, chiefly the
 * run handler, which ties the running sound to the start and finish of its states.
 */
#include "enemies/hobos/shared/animations/HoboAnimatorStateHandlers.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations {

Base::RunHoboAnimatorStateHandler::RunHoboAnimatorStateHandler(
    std::shared_ptr<Sounds::IEnemyAnimationSoundController> enemyAnimationSoundController)
    : _enemyAnimationSoundController(std::move(enemyAnimationSoundController)) {}

// InitialSet is absent because RunSetEnemyAnimatorStateHandler claims it; InitialSetRun is handled
// here. A state added to this list gets the run's speed and its sound together.
std::vector<HoboHandlerState> Base::RunHoboAnimatorStateHandler::Keys() const {
    return {HoboHandlerState::FightSetRunToAttack, HoboHandlerState::ChasmKillSet,  HoboHandlerState::DownhillKillSet,
            HoboHandlerState::FootballKillSet,     HoboHandlerState::RivalSet,      HoboHandlerState::RivalSetRun,
            HoboHandlerState::InitialSetRun,       HoboHandlerState::AttackRivalSet, HoboHandlerState::BrutalKillSet};
}

// Paired with HandleStateFinished: what starts here is stopped there, so the two have to change
// together.
void Base::RunHoboAnimatorStateHandler::HandleStateStarted() {
    _enemyAnimationSoundController->Run();
}

// Asks the controller to stop without checking what it is playing.
void Base::RunHoboAnimatorStateHandler::HandleStateFinished() {
    _enemyAnimationSoundController->Stop();
}

Sets::DownhillKill::AttackJumpKillDownhillKillSetAnimatorStateHandler::AttackJumpKillDownhillKillSetAnimatorStateHandler(
    std::shared_ptr<IGroundLevelFollower> groundLevelFollower)
    : _groundLevelFollower(std::move(groundLevelFollower)) {}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations
