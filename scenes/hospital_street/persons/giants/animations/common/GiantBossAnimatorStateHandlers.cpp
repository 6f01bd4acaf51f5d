/*
 * Ties the enemy's run sound to one animator state, starting it when the state begins and stopping
 * it when the state ends.
 */
#include "scenes/hospital_street/persons/giants/animations/common/GiantBossAnimatorStateHandlers.h"

#include <utility>

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::Common {

FastRunSetGiantBossAnimatorStateHandler::FastRunSetGiantBossAnimatorStateHandler(
    std::shared_ptr<Gameplay::Items::Persons::Enemies::Sounds::IEnemyAnimationSoundController>
        enemyAnimationSoundController)
    : _enemyAnimationSoundController(std::move(enemyAnimationSoundController)) {}

void FastRunSetGiantBossAnimatorStateHandler::HandleStateStarted() {
    _enemyAnimationSoundController->Run();
}

void FastRunSetGiantBossAnimatorStateHandler::HandleStateFinished() {
    // Pairs with Run at the state's start; without it nothing here would end the sound.
    _enemyAnimationSoundController->Stop();
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::Common
