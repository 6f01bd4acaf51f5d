#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"

namespace Kavu::Platform::Engine {

class Component;
class SceneObject;

struct ContactPoint {
    Vector3 point;
    std::shared_ptr<Component> otherCollider;
};

// What OnCollisionEnter receives about the other side of a new overlap. The collider and body are the physics
// layer's components, passed as their base.
struct Collision {
    std::shared_ptr<SceneObject> otherObject;
    std::shared_ptr<Component> otherCollider;
    // May be empty: the other side needs no body.
    std::shared_ptr<Component> otherBody;
    std::vector<ContactPoint> contacts;
};

}  // namespace Kavu::Platform::Engine
