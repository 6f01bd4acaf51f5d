#pragma once

#include <cstdint>
#include <memory>

#include "core/utils/values/IValue.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

// The health bar on screen.
struct IHealthDisplayController {
    virtual ~IHealthDisplayController() = default;

    // Sets scale and value at once and fades the bar in unless it shows already.
    virtual Platform::Async::Task<> SetInitialHealthAsync(std::shared_ptr<const Core::Utils::Values::IValue> value) = 0;
    // Animates a decrease; nothing waits for it.
    virtual void UpdateCurrentHealth(std::int32_t currentHealth) = 0;
    virtual Platform::Async::Task<> HideAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
