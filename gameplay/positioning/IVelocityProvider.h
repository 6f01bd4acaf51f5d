/*
 * Joins the speed and the direction flag of one owner, with a separate event for a change of each.
 */
#pragma once

#include "gameplay/positioning/DirectionChangedEventArgs.h"
#include "gameplay/positioning/IHasDirection.h"
#include "gameplay/positioning/IHasVelocity.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay {

// A person's speed and direction along the path.
struct IVelocityProvider : public virtual IHasDirection, public virtual IHasVelocity {
    using Bases = Platform::DI::List<IHasDirection, IHasVelocity>;

    // Carries no value: a listener reads the new speed from Velocity().
    virtual Platform::Engine::EventView<> VelocityChanged() = 0;
    virtual Platform::Engine::EventView<const DirectionChangedEventArgs&> DirectionChanged() = 0;
};

}  // namespace Kavu::Brask::Gameplay
