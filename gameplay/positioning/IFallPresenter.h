#pragma once

#include <cstdint>

#include "gameplay/positioning/GroundSubLevel.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay {

struct IFallPresenter {
    virtual ~IFallPresenter() = default;

    // A fall from rest onto a lower floor; completes at the landing.
    virtual Platform::Async::Task<> FallAsync(GroundSubLevel groundSubLevel, std::int32_t groundLevelChange) = 0;
};

// The registration under which the player's facade receives the fall it forwards to.
struct IFallPresenterImpl : public virtual IFallPresenter {
    using Bases = Platform::DI::List<IFallPresenter>;
};

}  // namespace Kavu::Brask::Gameplay
