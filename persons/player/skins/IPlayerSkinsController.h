#pragma once

#include "persons/player/skins/PlayerSkin.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins {

// Puts the player in one of its skins, taking the previous one off.
struct IPlayerSkinsController {
    virtual ~IPlayerSkinsController() = default;

    virtual void Apply(PlayerSkin skin) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins
