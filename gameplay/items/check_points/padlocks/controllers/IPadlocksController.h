#pragma once

#include <cstdint>

#include "gameplay/items/check_points/padlocks/IUnlockable.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers {

struct IPadlocksController : public virtual IUnlockable {
    using Bases = Platform::DI::List<IUnlockable>;

    // Shows the first `count` padlocks and hides the others.
    virtual void Show(std::int32_t count) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers
