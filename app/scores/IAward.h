#pragma once

#include <cstdint>

#include "platform/di/List.h"

namespace Kavu::Brask::Application::Scores {

// What an item is worth.
struct IAward {
    virtual ~IAward() = default;

    virtual std::int32_t Score() const { return 0; }
};

// The registration under which an item's award object is handed to the item.
struct IAwardImpl : public virtual IAward {
    using Bases = Platform::DI::List<IAward>;
};

}  // namespace Kavu::Brask::Application::Scores
