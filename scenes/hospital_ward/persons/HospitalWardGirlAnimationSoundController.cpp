/*
 * Says the shuffled lines one after another in a detached task.
 */
#include "scenes/hospital_ward/persons/HospitalWardGirlAnimationSoundController.h"

#include "core/utils/types/EnumerableExtensions.h"

namespace Kavu::Brask::HospitalWard::Persons {

void HospitalWardGirlAnimationSoundController::OnStart() {
    TalkAsync(Core::Utils::Types::EnumerableExtensions::Randomize(talkSounds)).Forget();
}

// The clips are taken by value because the coroutine goes on after OnStart's shuffled temporary is
// gone.
Platform::Async::Task<> HospitalWardGirlAnimationSoundController::TalkAsync(std::vector<Clip> clips) {
    for (const auto& clip : clips) {
        co_await StopAndPlayAsync(clip, false);
    }
}

}  // namespace Kavu::Brask::HospitalWard::Persons
