#pragma once

#include <memory>

#include "platform/di/List.h"
#include "platform/engine/Transform.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

// The scene transform that gameplay cameras look at and follow, for a person or a trap.
struct ICameraLookAtAndFollowTransform {
    virtual ~ICameraLookAtAndFollowTransform() = default;

    virtual std::shared_ptr<Platform::Engine::Transform> CameraLookAtAndFollowTransform() const = 0;
};

// The registration under which a facade receives the target component and then answers as the target itself.
struct ICameraLookAtAndFollowTransformImpl : public virtual ICameraLookAtAndFollowTransform {
    using Bases = Platform::DI::List<ICameraLookAtAndFollowTransform>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons
