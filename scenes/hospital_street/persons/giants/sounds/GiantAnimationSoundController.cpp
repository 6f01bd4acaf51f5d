/*
 * Extends the enemy sound cues with the giant's four, pairing each event name with the method that
 * plays it. The table is built on the first call and reused by later ones, whichever giant asks.
 */
#include "scenes/hospital_street/persons/giants/sounds/GiantAnimationSoundController.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Sounds {

const Platform::Engine::AnimationEventTable& GiantAnimationSoundController::AnimationEvents() const {
    static const Platform::Engine::AnimationEventTable table = [this] {
        // The qualified call skips virtual dispatch; a plain call would re-enter this function
        // while its static is still being built. The copy leaves the base's table unchanged.
        auto events = EnemyAnimationSoundController::AnimationEvents();
        events.push_back(Platform::Engine::AnimationEvent::Of("Step", &GiantAnimationSoundController::Step));
        events.push_back(Platform::Engine::AnimationEvent::Of("Fall", &GiantAnimationSoundController::Fall));
        events.push_back(Platform::Engine::AnimationEvent::Of("Laugh", &GiantAnimationSoundController::Laugh));
        events.push_back(Platform::Engine::AnimationEvent::Of("Taunt", &GiantAnimationSoundController::Taunt));
        return events;
    }();
    return table;
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Sounds
