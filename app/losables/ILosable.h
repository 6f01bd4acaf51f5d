#pragma once

#include <cstdint>

#include "platform/engine/Event.h"

namespace Kavu::Brask::Application::Losables {

// What a death takes. Lost carries the amount lost and is raised only when something was lost.
struct ILosable {
    virtual ~ILosable() = default;

    virtual void Loose() = 0;
    virtual Platform::Engine::EventView<std::int32_t> Lost() = 0;
};

}  // namespace Kavu::Brask::Application::Losables
