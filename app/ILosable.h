#pragma once

#include <cstdint>

#include "platform/engine/Event.h"

namespace Kavu::Brask::Application {

// What a death takes; nothing is raised when there is nothing to lose.
struct ILosable {
    virtual ~ILosable() = default;

    virtual void Loose() = 0;
    virtual Platform::Engine::EventView<std::int32_t> Lost() = 0;
};

}  // namespace Kavu::Brask::Application
