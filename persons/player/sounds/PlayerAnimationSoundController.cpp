/*
 * Connects the function names in the player's animation clips to the sound cues of this component.
 * The engine gets a table of names and callbacks from AnimationEvents, and each callback runs one
 * cue on the component it is handed. Breaking a leg takes two sounds in a row and so runs as a
 * task.
 */
#include "persons/player/sounds/PlayerAnimationSoundController.h"

#include <string>

#include "core/utils/types/EnumerableExtensions.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Sounds {

namespace {

using Cue = void (PlayerAnimationSoundController::*)();

// The callback holds just the method, not an instance, and ignores the event's string. The cast to
// a reference throws std::bad_cast if the event reaches a component of another type.
Platform::Engine::AnimationEvent Event(std::string function, Cue cue) {
    return {std::move(function), [cue](Platform::Engine::Component& component, const std::string&) {
                (dynamic_cast<PlayerAnimationSoundController&>(component).*cue)();
            }};
}

}  // namespace

const Platform::Engine::AnimationEventTable& PlayerAnimationSoundController::AnimationEvents() const {
    // Built at the first call and shared by all instances, which works because the entries hold no
    // instance.
    static const Platform::Engine::AnimationEventTable table{
        Event("Step", &PlayerAnimationSoundController::Step),
        Event("Slide", &PlayerAnimationSoundController::Slide),
        Event("Laugh", &PlayerAnimationSoundController::Laugh),
        Event("StandUp", &PlayerAnimationSoundController::StandUp),
        Event("FallScream", &PlayerAnimationSoundController::FallScream),
        Event("HardLand", &PlayerAnimationSoundController::HardLand),
        Event("RunLookBack", &PlayerAnimationSoundController::RunLookBack),
        Event("BloodyHit", &PlayerAnimationSoundController::BloodyHit),
        Event("DropStones", &PlayerAnimationSoundController::DropStones),
        Event("Pain", &PlayerAnimationSoundController::Pain),
        Event("BreakLeg", &PlayerAnimationSoundController::BreakLeg),
        Event("ComeOn", &PlayerAnimationSoundController::ComeOn),
    };
    return table;
}

void PlayerAnimationSoundController::BreakLeg() {
    // An animation event cannot await, so the task is let go.
    BreakLegAsync().Forget();
}

Platform::Async::Task<> PlayerAnimationSoundController::BreakLegAsync() {
    co_await StopAndPlayAsync(_breakLegSound, false);
    StopAndPlayAfterCurrentPlay(_breakLegPainSound, false);
}

void PlayerAnimationSoundController::ComeOn() {
    StopAndPlay(Core::Utils::Types::EnumerableExtensions::GetRandom(_comeOnSounds), false);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Sounds
