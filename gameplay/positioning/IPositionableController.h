#pragma once

#include "core/utils/ICanBeEnabled.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay {

// The scene component that moves an item's object.
struct IPositionableController : public virtual Core::Utils::ICanBeEnabled {
    using Bases = Platform::DI::List<Core::Utils::ICanBeEnabled>;

    // True one frame after it moved the object; false at once when nothing changed or it could not move.
    virtual Platform::Async::Task<bool> TrySetAsync(Platform::Engine::Vector3 position,
                                                    Platform::Engine::Quaternion rotation) = 0;
    virtual Platform::Engine::Vector3 GetPosition() const = 0;
    virtual Platform::Engine::Quaternion GetRotation() const = 0;
};

}  // namespace Kavu::Brask::Gameplay
