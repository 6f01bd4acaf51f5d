#pragma once

#include "core/utils/ICanBeEnabled.h"
#include "gameplay/positioning/AnimatorMoveData.h"
#include "gameplay/positioning/IPositionActualizer.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay {

// The root-motion component of a character that moves by its animation: it relays each animator move, and
// taking over a pose sets the animator's root to it.
struct IRootMotionController : public virtual Core::Utils::ICanBeEnabled, public virtual IPositionActualizer {
    using Bases = Platform::DI::List<Core::Utils::ICanBeEnabled, IPositionActualizer>;

    virtual Platform::Engine::EventView<const AnimatorMoveData&> AnimatorMove() = 0;
    // Holds the position along the path during the coming transition of the animator's first layer; the first
    // move after that transition clears the request.
    virtual void IgnoreHorizontalMoveDuringTransition() = 0;
};

}  // namespace Kavu::Brask::Gameplay
