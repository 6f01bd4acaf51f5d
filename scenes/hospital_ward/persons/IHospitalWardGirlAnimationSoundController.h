#pragma once

#include "persons/IAnimationSoundController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::HospitalWard::Persons {

// The girl's voice; Stop() cuts the line she is saying.
struct IHospitalWardGirlAnimationSoundController : public virtual Gameplay::Items::Persons::IAnimationSoundController {
    using Bases = Platform::DI::List<Gameplay::Items::Persons::IAnimationSoundController>;
};

}  // namespace Kavu::Brask::HospitalWard::Persons
