/*
 * Maps the cue names in the girl's animation clips to the methods that play her sounds.
 */
#include "scenes/hospital_street/persons/girls/sounds/GirlAnimationSoundController.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Sounds {

const Platform::Engine::AnimationEventTable& GirlAnimationSoundController::AnimationEvents() const {
    // Built at the first call and shared by every instance, so the returned reference stays valid.
    // The strings must match the cue names in the clips.
    static const Platform::Engine::AnimationEventTable table{
        Platform::Engine::AnimationEvent::Of("Help", &GirlAnimationSoundController::Help),
        Platform::Engine::AnimationEvent::Of("Fall", &GirlAnimationSoundController::Fall)};
    return table;
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Sounds
