#pragma once

#include <memory>

#include "gameplay/spawning/path_items/IItem.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Handling {

// A person's whole reaction to one kind of item it has reached.
struct IItemHandler {
    virtual ~IItemHandler() = default;

    // Completes when the reaction is over.
    virtual Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling
