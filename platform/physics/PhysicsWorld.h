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
class SceneObject;
}  // namespace Kavu::Platform::Engine

namespace Kavu::Platform::Physics {

class RigidBody;

// The physics phase: bodies move, then collision enters are found and delivered. A pair of enabled solid
// colliders of active objects, at least one with a body and not both on one body, enters when it overlaps now
// and did not at the previous physics phase; both objects' components get OnCollisionEnter, the first collider's
// object first, in pre-order, the enters in the pre-order of their pairs. Only pairs whose extents along the
// path's axis meet are tested (sort and sweep), so the phase costs in step with its colliders, not their pairs.
// The layer also routes scripted collider presses and answers sphere overlaps.
class PhysicsWorld : public Engine::PlatformLayer {
public:
    PhysicsWorld();

    void RunPhase() override;

    // The enabled colliders of active objects, triggers too, that overlap the sphere, in pre-order.
    static std::vector<std::shared_ptr<Collider>> OverlapSphere(Engine::Vector3 center, float radius);

private:
    // A collider taking part in this phase, with its body. Both are held by their objects throughout the phase,
    // so pointers are enough until handlers run; what a handler receives is shared first.
    struct Solid {
        Collider* collider = nullptr;
        RigidBody* body = nullptr;
        WorldShape shape;
    };
    // A solid's extent along the path's axis; the sweep keeps these sorted by their low end.
    struct Span {
        float low = 0.0f;
        float high = 0.0f;
        std::uint32_t solid = 0;
    };
    struct PairKey {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        friend bool operator<(const PairKey& a, const PairKey& b) {
            return a.first != b.first ? a.first < b.first : a.second < b.second;
        }
        friend bool operator==(const PairKey&, const PairKey&) = default;
    };
    // The solids' places in pre-order, the first before the second.
    struct Enter {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        friend bool operator<(const Enter& a, const Enter& b) {
            return a.first != b.first ? a.first < b.first : a.second < b.second;
        }
    };
    struct Party {
        std::shared_ptr<Collider> collider;
        std::shared_ptr<RigidBody> body;
    };
    struct BodyEntry {
        const Engine::SceneObject* object = nullptr;
        RigidBody* body = nullptr;
    };

    void MoveBodies();
    void IndexBodies();
    // The body a collider on `object` belongs to, as `Collider::AttachedRigidBody` finds it: its first.
    RigidBody* BodyOf(const Engine::SceneObject& object) const;
    // Takes this phase's solids in pre-order and reports whether they are the previous phase's.
    bool GatherSolids();
    void SortSpans(bool sameSolids);
    void FindOverlaps();
    void TestPair(std::uint32_t first, std::uint32_t second);
    void DeliverEnters();
    void Deliver(const Party& self, const Party& other, Engine::Vector3 point);
    void Press(const std::string& path);
    std::vector<std::shared_ptr<Collider>> Overlapping(Engine::Vector3 center, float radius);

    Engine::ComponentList* _colliders;
    Engine::ComponentList* _bodies;
    // Scratch of the phase, kept from frame to frame so that a steady frame allocates nothing.
    std::vector<Solid> _solids;
    std::vector<Party> _parties;
    std::vector<PairKey> _overlapping;
    std::vector<PairKey> _previous;
    std::vector<Enter> _enters;
    // The sweep's order outlives the phase: bodies move little from one frame to the next, so the previous order
    // is nearly sorted already, and the previous solids' ids tell whether it still applies.
    std::vector<Span> _spans;
    std::vector<std::uint64_t> _solidIds;
    // The bodies the phase moved, in pre-order, and each object's first of them in an open-addressed table: one
    // probe finds a collider's body, where its object's components would take a cast each.
    std::vector<BodyEntry> _bodyList;
    std::vector<BodyEntry> _bodyTable;
    int _bodyTableBits = 0;
};

}  // namespace Kavu::Platform::Physics
