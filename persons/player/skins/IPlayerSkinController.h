#pragma once

#include "persons/player/skins/PlayerSkin.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins {

// The model parts of one skin.
struct IPlayerSkinController {
    virtual ~IPlayerSkinController() = default;

    // Shows (true) or hides every part.
    virtual void Apply(bool value) = 0;
    virtual PlayerSkin Skin() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins
