#pragma once

#include "persons/ICameraLookAtAndFollowTransform.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

// The camera target that its owner moves; the cameras only read its transform.
struct ICameraLookAtAndFollowController : public virtual ICameraLookAtAndFollowTransformImpl {
    using Bases = Platform::DI::List<ICameraLookAtAndFollowTransformImpl>;

    // True one frame after the target moved; false at once when it stood there already.
    virtual Platform::Async::Task<bool> TryMoveAsync(Platform::Engine::Vector3 position,
                                                     Platform::Engine::Quaternion rotation) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons
