#pragma once

#include "core/utils/ICanBeEnabled.h"
#include "gameplay/positioning/IPositionActualizer.h"
#include "gameplay/positioning/IPositionProvider.h"
#include "platform/di/ITickEntry.h"
#include "platform/di/List.h"
#include "platform/engine/Quaternion.h"

namespace Kavu::Brask::Gameplay {

// The pose that the kinematic model of a path item implies, recomputed every frame.
struct IPathFollower : public virtual Platform::DI::ITickEntry,
                       public virtual IPositionProvider,
                       public virtual Core::Utils::ICanBeEnabled,
                       public virtual IPositionActualizer {
    using Bases = Platform::DI::List<Platform::DI::ITickEntry, IPositionProvider, Core::Utils::ICanBeEnabled,
                                     IPositionActualizer>;

    // A base height that every floor adds.
    virtual float OriginalY() const = 0;
    // The path's base orientation.
    virtual Platform::Engine::Quaternion OriginalRotation() const = 0;
    // Recomputes the pose from distance, height, depth and heading.
    virtual void Actualize() = 0;
    using IPositionActualizer::Actualize;
};

}  // namespace Kavu::Brask::Gameplay
