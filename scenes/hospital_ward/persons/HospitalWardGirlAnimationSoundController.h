#pragma once

#include <vector>

#include "persons/AnimationSoundController.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "scenes/hospital_ward/persons/IHospitalWardGirlAnimationSoundController.h"

namespace Kavu::Brask::HospitalWard::Persons {

// From the scene's start she says each of her lines once, in an order shuffled once, and is silent after the last.
// A stop cuts only the line being said: the next one follows.
class HospitalWardGirlAnimationSoundController : public Gameplay::Items::Persons::AnimationSoundController,
                                                 public virtual IHospitalWardGirlAnimationSoundController {
public:
    using Interfaces = Platform::DI::List<IHospitalWardGirlAnimationSoundController>;

    // Set by content.
    std::vector<Clip> talkSounds;

    void OnStart() override;

private:
    Platform::Async::Task<> TalkAsync(std::vector<Clip> clips);
};

}  // namespace Kavu::Brask::HospitalWard::Persons
