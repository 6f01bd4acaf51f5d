/*
 * Ties the animation event named "Rage" to the method that plays the rage sound, through one
 * static table shared by all instances.
 */
#include "enemies/sounds/EnemyAnimationSoundController.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Sounds {

const Platform::Engine::AnimationEventTable& EnemyAnimationSoundController::AnimationEvents() const {
    static const Platform::Engine::AnimationEventTable table{
        Platform::Engine::AnimationEvent::Of("Rage", &EnemyAnimationSoundController::Rage),
    };
    return table;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Sounds
