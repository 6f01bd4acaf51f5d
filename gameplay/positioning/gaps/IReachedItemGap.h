#pragma once

#include <memory>

#include "gameplay/positioning/gaps/IGapInterval.h"

namespace Kavu::Brask::Gameplay::Gaps {

// The interval inside which a person starts handling an item of one kind.
struct IReachedItemGap {
    virtual ~IReachedItemGap() = default;

    virtual std::shared_ptr<IGapInterval> GapToHandle() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Gaps
