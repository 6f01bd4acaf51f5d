#pragma once

#include <cstdint>
#include <memory>

#include "platform/cameras/CameraState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace Kavu::Platform::Cameras {

// A camera position the brain can show. It never moves by itself: follow and look-at are targets that the game
// reads back, and only PlaceAt moves it. The brain shows the enabled one of highest priority; among equals the one
// whose priority or enabled flag was written last (a write of the same value counts), and before any write the
// first in pre-order.
class VirtualCamera : public Engine::Component {
public:
    std::int32_t Priority() const { return _priority; }
    void SetPriority(std::int32_t value);

    // Hides the component's own setter so that a write takes part in the brain's choice.
    void SetEnabled(bool value);

    // Empty when unset or when the target's object is gone.
    std::shared_ptr<Engine::Transform> Follow() const { return _follow.lock(); }
    void SetFollow(const std::shared_ptr<Engine::Transform>& target);
    std::shared_ptr<Engine::Transform> LookAt() const { return _lookAt.lock(); }
    void SetLookAt(const std::shared_ptr<Engine::Transform>& target);

    // Moves the camera's object at once.
    void PlaceAt(const CameraState& pose);
    CameraState State() const;

    // 0 before the first write of priority or enabled flag; later writes have higher numbers.
    std::uint64_t LastWrite() const { return _lastWrite; }

private:
    void MarkWritten();

    std::int32_t _priority = 0;
    std::uint64_t _lastWrite = 0;
    std::weak_ptr<Engine::Transform> _follow;
    std::weak_ptr<Engine::Transform> _lookAt;
};

}  // namespace Kavu::Platform::Cameras
