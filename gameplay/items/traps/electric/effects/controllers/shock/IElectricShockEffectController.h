#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Shock {

// The electrocution of a person: a crackle, a column of smoke and a run of sparks.
struct IElectricShockEffectController {
    virtual ~IElectricShockEffectController() = default;

    // Completes when the last spark has gone out.
    virtual Platform::Async::Task<> ShowAsync() = 0;
    // Raised at the end of every show, after the crackle has stopped.
    virtual Platform::Engine::EventView<> Finished() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Shock
