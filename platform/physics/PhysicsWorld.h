#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/PlatformLayers.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Collider.h"

namespace Kavu::Platform::Engine {
class ComponentList;
}

namespace Kavu::Platform::Physics {

class RigidBody;

// The physics phase: bodies move, then collision enters are found and delivered. A pair of enabled solid
// colliders of active objects, at least one with a body and not both on one body, enters when it overlaps now
// and did not at the previous physics phase; both objects' components get OnCollisionEnter, the first collider's
// object first, in pre-order. The layer also routes scripted collider presses and answers sphere overlaps.
class PhysicsWorld : public Engine::PlatformLayer {
public:
    PhysicsWorld();

    void RunPhase() override;

    // The enabled colliders of active objects, triggers too, that overlap the sphere, in pre-order.
    static std::vector<std::shared_ptr<Collider>> OverlapSphere(Engine::Vector3 center, float radius);

private:
    struct Solid {
        std::shared_ptr<Collider> collider;
        std::shared_ptr<RigidBody> body;
        WorldShape shape;
    };
    struct PairKey {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        friend bool operator<(const PairKey& a, const PairKey& b) {
            return a.first != b.first ? a.first < b.first : a.second < b.second;
        }
        friend bool operator==(const PairKey&, const PairKey&) = default;
    };
    struct Enter {
        std::size_t first = 0;
        std::size_t second = 0;
    };

    void MoveBodies();
    void FindOverlaps();
    void Deliver(const Solid& self, const Solid& other, Engine::Vector3 point);
    void Press(const std::string& path);
    std::vector<std::shared_ptr<Collider>> Overlapping(Engine::Vector3 center, float radius);

    Engine::ComponentList* _colliders;
    Engine::ComponentList* _bodies;
    // Scratch of the phase, kept from frame to frame so that a steady frame allocates nothing.
    std::vector<Solid> _solids;
    std::vector<PairKey> _overlapping;
    std::vector<PairKey> _previous;
    std::vector<Enter> _enters;
};

}  // namespace Kavu::Platform::Physics
