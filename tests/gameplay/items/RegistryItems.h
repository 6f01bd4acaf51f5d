/*
 * Supplies hand-set items and a person whose answers come from public fields, so a test can change
 * a distance, floor or detectability between two calls and see the effect at once. TestItem builds
 * on PlainItem and adds the detectable interface, while TestPerson is separate and also measures
 * gaps. None of them waits for frames or needs a scene object.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/positioning/gaps/IGapCalculator.h"
#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "platform/async/Task.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "tests/support/stubs/PersonStub.h"

// Small items and persons for the item registry and the handling loop: places that the test sets, a kind, a
// score, and whether persons detect them. Nothing positions or moves them but the test.
namespace Kavu::Testing::Registry {

namespace Gameplay = Brask::Gameplay;
using Brask::Gameplay::Items::ItemKind;

// An item that is no detectable item: the registry drops it.
class PlainItem : public virtual Gameplay::Spawning::PathItems::IItem<>, public virtual Platform::Engine::Managed {
public:
    // Members and parameters share names here: inside the initializer list the outer name is the
    // member and the one in brackets is the parameter.
    PlainItem(float distance, std::int32_t groundLevel, Brask::Gameplay::Items::ItemKind kind)
        : distance(distance), groundLevel(groundLevel), kind(kind) {}

    Brask::Gameplay::Items::ItemKind ItemKind() const override { return kind; }
    Platform::Async::Task<> AwaitPositionedAsync() override { return Platform::Async::CompletedTask(); }
    bool IsItBehindMe(const Gameplay::IHasDistance&) const override { return false; }
    // This throws at the call itself rather than through a returned task, so code under test that
    // takes the asynchronous route fails immediately. Use SetPosition to move the item.
    Platform::Async::Task<> SetPositionAsync(float, std::int32_t) override {
        throw Platform::Engine::NotImplementedError();
    }
    void SetPosition(float value, std::int32_t level) override {
        distance = value;
        groundLevel = level;
    }
    // The one-argument form leaves the ground level alone: an item at 5 on level 1 moved to 20
    // stays on level 1.
    void SetPosition(float value) override { distance = value; }
    float Distance() const override { return distance; }
    std::int32_t GroundLevel() const override { return groundLevel; }
    // There is no guard against repeats: each call raises the event again, and the item's fields
    // keep their values afterwards.
    void Destroy() override { destroyed.Raise(); }
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(destroyed); }

    float distance;
    std::int32_t groundLevel;
    Brask::Gameplay::Items::ItemKind kind;
    Platform::Engine::Event<> destroyed;
};

class TestItem : public PlainItem, public virtual Gameplay::Spawning::PathItems::Custom::IDetectableItem {
public:
    TestItem(float distance, std::int32_t groundLevel = 0,
             Brask::Gameplay::Items::ItemKind kind = Brask::Gameplay::Items::ItemKind::Wall, std::int32_t score = 0)
        : PlainItem(distance, groundLevel, kind), score(score) {}

    // The person is ignored, so `detectable` gives one answer for everybody, and a null person is
    // harmless here.
    bool IsDetectableFor(const std::shared_ptr<Gameplay::Items::Persons::PathItems::IPerson>&) const override {
        return detectable;
    }
    std::int32_t Score() const override { return score; }

    std::int32_t score;
    bool detectable = true;
};

// A person walking forward: gaps are measured from its distance along the path.
class TestPerson : public PersonStub, public virtual Gameplay::Gaps::IGapCalculatorImpl {
public:
    explicit TestPerson(float distance = 0.0F, std::int32_t groundLevel = 0,
                        Brask::Gameplay::Items::ItemKind kind = Brask::Gameplay::Items::ItemKind::Hobo)
        : distance(distance), groundLevel(groundLevel), kind(kind) {}

    Brask::Gameplay::Items::ItemKind ItemKind() const override { return kind; }
    float Distance() const override { return distance; }
    std::int32_t GroundLevel() const override { return groundLevel; }
    bool IsDetectableFor(const std::shared_ptr<Gameplay::Items::Persons::PathItems::IPerson>&) const override {
        return true;
    }
    // The gap is signed and ignores ground level. A person at 10 measures 15 to a target at 25,
    // and -6 to one at 4, so a negative gap means the target has been passed.
    float GetGapTo(const Gameplay::IHasDistance& target) const override { return target.Distance() - distance; }

    float distance;
    std::int32_t groundLevel;
    Brask::Gameplay::Items::ItemKind kind;
};

}  // namespace Kavu::Testing::Registry
