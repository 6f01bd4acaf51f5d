#pragma once

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Effects {

// The particle effect of the player's fast run.
struct IPlayerEffectController {
    virtual ~IPlayerEffectController() = default;

    virtual void PlayEffect() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Effects
