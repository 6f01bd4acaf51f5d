#pragma once

#include "persons/attack/parameters/AttackSounds.h"

namespace Kavu::Brask::Gameplay::Audio {

// The sounds of a landed blow.
struct IFightingSoundPresenter {
    virtual ~IFightingSoundPresenter() = default;

    virtual void Play(Items::Persons::Attack::Parameters::AttackSounds sounds, bool bloody) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Audio
