/*
 * Ties the names of the clips' events to the methods that play them; Run has no entry, as the run
 * state's handler calls it directly.
 */
#include "enemies/dogs/sounds/DogAnimationSoundController.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Sounds {

const Platform::Engine::AnimationEventTable& DogAnimationSoundController::AnimationEvents() const {
    // Built at the first call and shared by all instances.
    static const Platform::Engine::AnimationEventTable table{
        Platform::Engine::AnimationEvent::Of("Whine", &DogAnimationSoundController::Whine),
        Platform::Engine::AnimationEvent::Of("Bark", &DogAnimationSoundController::Bark),
        Platform::Engine::AnimationEvent::Of("Growl", &DogAnimationSoundController::Growl),
    };
    return table;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Sounds
