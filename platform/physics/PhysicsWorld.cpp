#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/engine/Collision.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsText.h"
#include "platform/physics/RigidBody.h"

namespace Kavu::Platform::Physics {

using Engine::Vector3;

namespace {

template <class T>
std::shared_ptr<T> Shared(T& component) {
    return std::dynamic_pointer_cast<T>(component.shared_from_this());
}

// Spreads object addresses over the table's slots (Fibonacci hashing), so that neighbours in memory do not
// crowd one run of slots.
std::size_t Slot(const void* object, int bits) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
}

// Sorts by insertion, which takes one pass and a few moves when the order is nearly right already; gives up,
// answering false, once the moves show that it is not, so that a frame of large jumps costs a full sort, never
// the square of the count.
template <class T, class Less>
bool InsertionSorted(std::vector<T>& items, Less less) {
    std::size_t budget = 8 * items.size();
    for (std::size_t i = 1; i < items.size(); ++i) {
        const T moving = items[i];
        std::size_t j = i;
        for (; j > 0 && less(moving, items[j - 1]); --j) {
            if (budget-- == 0) {
                items[j] = moving;
                return false;
            }
            items[j] = items[j - 1];
        }
        items[j] = moving;
    }
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    auto& engine = Engine::HeadlessEngine::Current();
    _colliders = &engine.ComponentIndex().Of<Collider>();
    _bodies = &engine.ComponentIndex().Of<RigidBody>();
    engine.SetInputRoute("collider", [this](const std::string& path) { Press(path); });
}

void PhysicsWorld::RunPhase() {
    MoveBodies();
    FindOverlaps();
}

void PhysicsWorld::MoveBodies() {
    const Vector3 gravity = PhysicsSettings::Gravity();
    const float seconds = Engine::Time::DeltaTime();
    _bodyList.clear();
    _bodies->ForEach<RigidBody>([&](RigidBody& body) {
        // A destroyed body's colliders, on the same object, are destroyed too and never ask for it.
        if (!body.IsDestroyed()) {
            _bodyList.push_back({&body.SceneObject(), &body});
        }
        if (body.IsActiveAndEnabled()) {
            body.Step(gravity, seconds);
        }
    });
    IndexBodies();
}

void PhysicsWorld::IndexBodies() {
    // At most half full, so that probes stay short.
    _bodyTableBits = static_cast<int>(std::bit_width(std::max<std::size_t>(_bodyList.size(), 4))) + 1;
    _bodyTable.assign(std::size_t{1} << _bodyTableBits, {});
    const std::size_t mask = _bodyTable.size() - 1;
    for (const auto& entry : _bodyList) {
        for (std::size_t slot = Slot(entry.object, _bodyTableBits);; slot = (slot + 1) & mask) {
            if (_bodyTable[slot].object == nullptr) {
                _bodyTable[slot] = entry;
                break;
            }
            if (_bodyTable[slot].object == entry.object) {
                break;  // A later body of the same object: the first one stands.
            }
        }
    }
}

RigidBody* PhysicsWorld::BodyOf(const Engine::SceneObject& object) const {
    const std::size_t mask = _bodyTable.size() - 1;
    for (std::size_t slot = Slot(&object, _bodyTableBits);; slot = (slot + 1) & mask) {
        if (_bodyTable[slot].object == &object) {
            return _bodyTable[slot].body;
        }
        if (_bodyTable[slot].object == nullptr) {
            return nullptr;
        }
    }
}

bool PhysicsWorld::GatherSolids() {
    _solids.clear();
    bool same = true;
    _colliders->ForEach<Collider>([&](Collider& collider) {
        if (!collider.IsActiveAndEnabled() || collider.IsTrigger()) {
            return;
        }
        const std::size_t place = _solids.size();
        if (place == _solidIds.size()) {
            _solidIds.push_back(collider.Id());
            same = false;
        } else if (_solidIds[place] != collider.Id()) {
            _solidIds[place] = collider.Id();
            same = false;
        }
        // Each volume once a phase: the sweep and the pair tests read it from here.
        const auto& object = collider.SceneObject();
        _solids.push_back({&collider, BodyOf(object), collider.ShapeAt(object.Transform())});
    });
    if (_solids.size() != _solidIds.size()) {
        _solidIds.resize(_solids.size());
        same = false;
    }
    return same;
}

void PhysicsWorld::SortSpans(bool sameSolids) {
    if (!sameSolids) {
        _spans.resize(_solids.size());
        for (std::size_t i = 0; i < _spans.size(); ++i) {
            _spans[i].solid = static_cast<std::uint32_t>(i);
        }
    }
    for (auto& span : _spans) {
        const WorldShape& shape = _solids[span.solid].shape;
        const float reach = ReachAlongX(shape);
        // A little wider than the volume, so that rounding never drops a pair the exact test would find.
        const float margin = 1e-5f * (std::fabs(shape.center.x) + reach);
        span.low = shape.center.x - reach - margin;
        span.high = shape.center.x + reach + margin;
        if (!(span.low <= span.high)) {
            // A volume at no number meets everything, as the exact test decides; NaN would also break the sort.
            span.low = -std::numeric_limits<float>::infinity();
            span.high = std::numeric_limits<float>::infinity();
        }
    }
    const auto byLow = [](const Span& a, const Span& b) { return a.low < b.low; };
    if (sameSolids && InsertionSorted(_spans, byLow)) {
        return;
    }
    std::sort(_spans.begin(), _spans.end(), byLow);
}

void PhysicsWorld::FindOverlaps() {
    SortSpans(GatherSolids());
    _overlapping.clear();
    _enters.clear();
    for (std::size_t i = 0; i < _spans.size(); ++i) {
        const Span& a = _spans[i];
        for (std::size_t j = i + 1; j < _spans.size() && _spans[j].low < a.high; ++j) {
            const std::uint32_t b = _spans[j].solid;
            TestPair(std::min(a.solid, b), std::max(a.solid, b));
        }
    }
    std::sort(_overlapping.begin(), _overlapping.end());
    std::swap(_overlapping, _previous);
    // In the order the pairs have in pre-order, whatever order the sweep met them in.
    std::sort(_enters.begin(), _enters.end());
    DeliverEnters();
}

void PhysicsWorld::TestPair(std::uint32_t first, std::uint32_t second) {
    const auto& a = _solids[first];
    const auto& b = _solids[second];
    if ((!a.body && !b.body) || (a.body && a.body == b.body) || !Overlaps(a.shape, b.shape)) {
        return;
    }
    const PairKey key{std::min(a.collider->Id(), b.collider->Id()), std::max(a.collider->Id(), b.collider->Id())};
    _overlapping.push_back(key);
    if (!std::binary_search(_previous.begin(), _previous.end(), key)) {
        _enters.push_back({first, second});
    }
}

void PhysicsWorld::DeliverEnters() {
    // Found first, delivered after: a handler that turns a collider off or moves a body changes the next phase,
    // never the pairs of this one. Each party is shared before any handler runs.
    _parties.clear();
    for (const auto& enter : _enters) {
        for (const auto place : {enter.first, enter.second}) {
            const auto& solid = _solids[place];
            _parties.push_back({Shared(*solid.collider), solid.body ? Shared(*solid.body) : nullptr});
        }
    }
    // The colliders are not held past the phase.
    _solids.clear();
    for (std::size_t i = 0; i + 1 < _parties.size(); i += 2) {
        const auto& a = _parties[i];
        const auto& b = _parties[i + 1];
        const Vector3 point = (a.collider->Transform().TransformPoint(a.collider->Center()) +
                               b.collider->Transform().TransformPoint(b.collider->Center())) *
                              0.5f;
        Engine::HeadlessEngine::Current().Record(
            "physics", a.collider->SceneObject().Path(), "CollisionEnter",
            {{"other", b.collider->SceneObject().Path()}, {"point", VectorText(point)}});
        Deliver(a, b, point);
        Deliver(b, a, point);
    }
    _parties.clear();
}

void PhysicsWorld::Deliver(const Party& self, const Party& other, Vector3 point) {
    auto& engine = Engine::HeadlessEngine::Current();
    if (self.collider->IsDestroyed() || other.collider->IsDestroyed()) {
        return;
    }
    const Engine::Collision collision{.otherObject = other.collider->SceneObjectPtr(),
                                      .otherCollider = other.collider,
                                      .otherBody = other.body,
                                      .contacts = {{point, other.collider}}};
    const auto object = self.collider->SceneObjectPtr();
    // A copy: a handler may add components to its own object.
    const auto components = object->Components();
    for (const auto& component : components) {
        if (component->IsWoken() && !component->IsDestroyed()) {
            engine.Guard("OnCollisionEnter", *component, [&] { component->OnCollisionEnter(collision); });
        }
    }
}

void PhysicsWorld::Press(const std::string& path) {
    auto& engine = Engine::HeadlessEngine::Current();
    const auto collider = _colliders->FindFirst<Collider>([&path](const Collider& candidate) {
        return candidate.IsActiveAndEnabled() && candidate.SceneObject().Path() == path;
    });
    if (!collider) {
        engine.Record("input", path, "Ignored", {{"kind", "collider"}});
        return;
    }
    engine.Record("input", path, "PressCollider");
    const auto components = collider->SceneObject().Components();
    for (const auto& component : components) {
        if (component->IsWoken() && !component->IsDestroyed()) {
            engine.Guard("OnPointerPress", *component, [&] { component->OnPointerPress(); });
        }
    }
}

std::vector<std::shared_ptr<Collider>> PhysicsWorld::OverlapSphere(Vector3 center, float radius) {
    return Engine::HeadlessEngine::Current().Extension<PhysicsWorld>().Overlapping(center, radius);
}

std::vector<std::shared_ptr<Collider>> PhysicsWorld::Overlapping(Vector3 center, float radius) {
    std::vector<std::shared_ptr<Collider>> found;
    const WorldShape sphere = WorldShape::Sphere(center, radius);
    _colliders->ForEach<Collider>([&](Collider& collider) {
        if (collider.IsActiveAndEnabled() && Overlaps(sphere, collider.Shape())) {
            found.push_back(Shared(collider));
        }
    });
    return found;
}

}  // namespace Kavu::Platform::Physics
