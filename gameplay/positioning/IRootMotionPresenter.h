#pragma once

#include "core/utils/ICanBeEnabled.h"
#include "gameplay/positioning/IPositionActualizer.h"
#include "gameplay/positioning/IPositionProvider.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay {

// The pose of a person whose animation moves it, written back into its kinematic model.
struct IRootMotionPresenter : public virtual IPositionProvider,
                              public virtual Core::Utils::ICanBeEnabled,
                              public virtual IPositionActualizer {
    using Bases = Platform::DI::List<IPositionProvider, Core::Utils::ICanBeEnabled, IPositionActualizer>;

    // Adds a speed of its own along the heading to the animation's movement.
    virtual void SetRootMotionVelocity(float velocity) = 0;
};

}  // namespace Kavu::Brask::Gameplay
