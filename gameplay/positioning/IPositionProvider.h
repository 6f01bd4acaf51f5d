#pragma once

#include "core/utils/ICanBeEnabled.h"
#include "gameplay/positioning/IPositionActualizer.h"
#include "platform/di/List.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay {

// A source of the pose that the movable presenter applies to a scene object.
struct IPositionProvider : public virtual Core::Utils::ICanBeEnabled, public virtual IPositionActualizer {
    using Bases = Platform::DI::List<Core::Utils::ICanBeEnabled, IPositionActualizer>;

    virtual Platform::Engine::Vector3 Position() const = 0;
    virtual Platform::Engine::Quaternion Rotation() const = 0;
};

}  // namespace Kavu::Brask::Gameplay
