#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins {

// Dresses the player for an ordinary episode or for the hospital street.
struct IPlayerSkinPresenter {
    virtual ~IPlayerSkinPresenter() = default;

    virtual Platform::Async::Task<> ApplyHospitalStreetSkinAsync() = 0;
    virtual Platform::Async::Task<> ApplyGameplaySkinAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins
