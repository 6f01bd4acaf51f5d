#pragma once

#include "gameplay/items/props/controllers/PlaceToBreak.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Items::Props::Controllers {

// Something the player strikes to pieces: where the strike lands, and the moment it breaks.
struct IBreakable {
    virtual ~IBreakable() = default;

    virtual Controllers::PlaceToBreak PlaceToBreak() const = 0;
    virtual Platform::Engine::EventView<> Break() = 0;
};

// The registration under which the prop's controller is handed to the prop.
struct IBreakableImpl : public virtual IBreakable {
    using Bases = Platform::DI::List<IBreakable>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::Controllers
