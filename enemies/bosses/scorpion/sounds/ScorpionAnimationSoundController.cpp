/*
 * Builds the boss's table of animation cues on first use, and returns that same table afterwards.
 */
#include "enemies/bosses/scorpion/sounds/ScorpionAnimationSoundController.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Sounds {

const Platform::Engine::AnimationEventTable& ScorpionAnimationSoundController::AnimationEvents() const {
    static const Platform::Engine::AnimationEventTable table = [this] {
        // The qualified call reaches the base's table; an unqualified one would re-enter this
        // function during the static's initialisation. The result is copied, so appending leaves
        // the base's table unchanged.
        auto events = Enemies::Sounds::EnemyAnimationSoundController::AnimationEvents();
        events.push_back(Platform::Engine::AnimationEvent::Of("Step", &ScorpionAnimationSoundController::Step));
        events.push_back(Platform::Engine::AnimationEvent::Of("Land", &ScorpionAnimationSoundController::Land));
        return events;
    }();
    return table;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Sounds
