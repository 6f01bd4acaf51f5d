/*
 * Checks the life of objects and their components, from waking in a batch through starting,
 * updating and pausing to destruction, and then the arithmetic of transforms in a hierarchy. The
 * first part uses Recorders that write each lifecycle call into the fixture's list, which a test
 * empties with Take() between steps so that each comparison covers one step. The transform tests
 * need no calls recorded and make their own engine.
 */
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/logs/KavuLogger.h"
#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;

using Calls = std::vector<std::string>;

struct Recorder : Eng::Component {
    Calls* calls = nullptr;
    std::string tag;
    bool throwOnUpdate = false;
    // Run from inside OnWake, which lets a test change the hierarchy while a batch is still being
    // woken.
    std::function<void()> onWake;

    void Note(const std::string& what) const { calls->push_back(tag + " " + what); }
    void OnWake() override {
        Note("wake");
        if (onWake) {
            onWake();
        }
    }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        if (throwOnUpdate) {
            // Thrown after the update was noted, so the list shows the call even when it fails,
            // and the tag in the message tells which component it was.
            throw std::runtime_error("broken " + tag);
        }
    }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

// A Recorder that reports itself as a container scope, which moves its wake and start ahead of the
// others in its batch. As a subclass it is also found by searches for Recorder.
struct ScopeRecorder : Recorder {
    bool IsContainerScope() const override { return true; }
};

class SceneObjectTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Engine().CreateScene("Test");
    }

    template <class T = Recorder>
    std::shared_ptr<T> Add(Eng::SceneObject& object, const std::string& tag) {
        // The callback has to set these before the component wakes: on an active object that
        // happens within AddComponent, and OnWake already writes through calls.
        return object.AddComponent<T>([&](T& component) {
            component.calls = &calls;
            component.tag = tag;
        });
    }

    // Hands over the calls noted so far and leaves the list empty for the next step.
    Calls Take() { return std::exchange(calls, {}); }

    std::shared_ptr<Eng::Scene> scene;
    Calls calls;
};

TEST_F(SceneObjectTest, BatchWakesScopesFirstThenStartsBeforeUpdatesAndDestroysChildrenFirst) {
    std::shared_ptr<Eng::SceneObject> child;
    // Nothing wakes until the callback has returned and the whole tree stands. That is why "b",
    // added last, can wake before "c" on the child, and the scope before them all.
    const auto root = Engine().BuildObject(nullptr, "Root", [&](Eng::SceneObject& r) {
        Add(r, "a");
        child = r.CreateChild("Child");
        Add(*child, "c");
        Add<ScopeRecorder>(*child, "scope");
        Add(r, "b");
    });
    EXPECT_EQ(Take(), (Calls{"scope wake", "a wake", "b wake", "c wake"}));

    RunFrames(1);
    // Starts put the scope first, as the wakes did. Updates give it no preference: it comes last,
    // after "c" on the same child.
    EXPECT_EQ(Take(), (Calls{"scope start", "a start", "b start", "c start", "a update", "b update", "c update",
                             "scope update"}));

    // Marks the child along with the root at once, while the OnDestroy calls wait for the next
    // frame, which no longer updates either of them.
    Eng::Destroy(root);
    EXPECT_FALSE(root->IsAlive());
    EXPECT_FALSE(child->IsAlive());
    EXPECT_EQ(root->Name(), "Root");
    root->Transform().SetLocalPosition({1.0f, 0.0f, 0.0f});  // still usable until the end of the frame
    EXPECT_TRUE(Take().empty());
    RunFrames(1);
    // The reverse of the hierarchy: the child before the root, and on each object the component
    // added last goes first.
    EXPECT_EQ(Take(), (Calls{"scope destroy", "c destroy", "b destroy", "a destroy"}));
    EXPECT_TRUE(scene->Roots().empty());
}

TEST_F(SceneObjectTest, ComponentWokenLaterStartsInTheNextFrameAndInactiveObjectsWaitForActivation) {
    const auto live = scene->CreateChild("Live");
    Add(*live, "live");  // an active object wakes its new component at once
    const auto sleeper = scene->CreateChild("Sleeper");
    // Inner, made below it, is inactive as well although its own flag was not touched, so its
    // component is not woken.
    sleeper->SetActive(false);
    const auto inner = sleeper->CreateChild("Inner");
    const auto innerRecorder = Add(*inner, "inner");
    EXPECT_EQ(Take(), (Calls{"live wake"}));

    // The start comes in the first of the two frames and is followed by an update in that same
    // frame.
    RunFrames(2);
    EXPECT_EQ(Take(), (Calls{"live start", "live update", "live update"}));
    EXPECT_FALSE(innerRecorder->IsWoken());

    sleeper->SetActive(true);
    // Activation wakes the component within SetActive; its start waits for the next frame.
    EXPECT_EQ(Take(), (Calls{"inner wake"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Calls{"inner start", "live update", "inner update"}));

    // Stops the updates only; the component is neither destroyed nor told anything that it notes.
    innerRecorder->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(Take(), (Calls{"live update"}));
}

TEST_F(SceneObjectTest, ComponentDeactivatedByAnEarlierWakeOfTheBatchWakesOnItsNextActivation) {
    std::shared_ptr<Eng::SceneObject> second;
    Engine().BuildObject(nullptr, "Root", [&](Eng::SceneObject& r) {
        auto first = Add(r, "first");
        second = r.CreateChild("Second");
        Add(*second, "second");
        // Set during the build, before any wake. When it runs, Second's component is already due
        // in the same batch, so activity has to be checked at each component's turn and not when
        // the batch is gathered.
        first->onWake = [&] { second->SetActive(false); };
    });
    EXPECT_EQ(Take(), (Calls{"first wake"}));
    second->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"second wake"}));
}

TEST_F(SceneObjectTest, GuardTurnsAnEscapingExceptionIntoOneErrorLineAndTheFrameGoesOn) {
    const auto object = scene->CreateChild("Thrower");
    const auto child = object->CreateChild("Kid");
    // Throws in both frames. "good" comes after it on the same object, so its updates show that
    // the error ends one call and not the pass.
    Add(*child, "bad")->throwOnUpdate = true;
    Add(*child, "good");
    RunFrames(2);
    EXPECT_EQ(Take(), (Calls{"bad wake", "good wake", "bad start", "good start", "bad update", "good update",
                             "bad update", "good update"}));
    const auto lines = ErrorLines();
    // One line for each of the two frames, with the failing call, path, type and message in it.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "Exception in OnUpdate of Test/Thrower/Kid (Recorder): runtime_error: broken bad");
    EXPECT_FALSE(Kavu::Brask::Core::Utils::Logs::KavuLogger::IsFatal(lines[0]));
    ExpectErrorLine("broken bad");
    ExpectErrorLine("broken bad");
}

TEST_F(SceneObjectTest, DestroyedObjectAndItsComponentsRefuseUseButKeepTheirName) {
    const auto object = scene->CreateChild("Gone");
    const auto recorder = Add(*object, "gone");
    // Fetched while the object is alive, so that the use below tests the transform's own refusal.
    const auto transform = object->TransformPtr();
    Eng::Destroy(object);
    // Until this frame ends the marked object would still accept use; after it, each call in the
    // list must throw.
    RunFrames(1);
    Take();
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_FALSE(object->IsAlive());
    EXPECT_EQ(object->Name(), "Gone");
    EXPECT_FALSE(recorder->IsAlive());
    const std::vector<std::pair<const char*, std::function<void()>>> uses{
        {"SetActive", [&] { object->SetActive(false); }},
        {"SetName", [&] { object->SetName("x"); }},
        {"CreateChild", [&] { object->CreateChild("x"); }},
        {"AddComponent", [&] { object->AddComponent<Recorder>(); }},
        {"FindComponent", [&] { object->FindComponent<Recorder>(); }},
        {"Transform", [&] { transform->Position(); }},
        {"Component object", [&] { recorder->SceneObject(); }},
        {"Component enable", [&] { recorder->SetEnabled(false); }},
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        EXPECT_THROW(use(), Eng::MissingReferenceError);
    }
}

TEST_F(SceneObjectTest, FindsComponentsInOrderOfAdditionAndUnderTheObjectInPreOrder) {
    const auto root = scene->CreateChild("Root");
    const auto first = Add(*root, "first");
    const auto scope = Add<ScopeRecorder>(*root, "scope");
    const auto hidden = root->CreateChild("Hidden");
    const auto hiddenRecorder = Add(*hidden, "hidden");
    hidden->SetActive(false);
    const auto shown = root->CreateChild("Shown");
    const auto shownRecorder = Add(*shown, "shown");

    EXPECT_EQ(root->FindComponent<Recorder>(), first);
    EXPECT_EQ(root->FindComponent<ScopeRecorder>(), scope);
    // Counts the scope too, because a search for a base type finds its subclasses.
    EXPECT_EQ(root->FindComponents<Recorder>().size(), 2U);
    // The search goes down from Shown and does not look at its parent, where the only scope is.
    EXPECT_EQ(shown->FindComponentUnder<ScopeRecorder>(), nullptr);
    EXPECT_EQ(root->FindComponentsUnder<Recorder>(),
              (std::vector<std::shared_ptr<Recorder>>{first, scope, shownRecorder}));
    // With true, inactive objects are included, and Hidden's component takes its place in
    // pre-order before Shown's.
    EXPECT_EQ(root->FindComponentsUnder<Recorder>(true),
              (std::vector<std::shared_ptr<Recorder>>{first, scope, hiddenRecorder, shownRecorder}));
    // The object the search starts from is itself skipped when it is inactive.
    EXPECT_EQ(hidden->FindComponentUnder<Recorder>(), nullptr);
    EXPECT_EQ(hidden->FindComponentUnder<Recorder>(true), hiddenRecorder);
    EXPECT_EQ(shownRecorder->ToString(), "Shown (Recorder)");
    EXPECT_EQ(shown->Path(), "Test/Root/Shown");
}

TEST_F(SceneObjectTest, PauseNoticeReachesEveryStartedComponent) {
    const auto object = scene->CreateChild("Listener");
    Add(*object, "started");
    RunFrames(1);
    // Woken at once but not yet started when the pause is scheduled.
    Add(*object, "fresh");
    Take();
    Engine().SchedulePause(Engine().NowUs(), true);
    RunFrames(1);
    // The start phase comes before the input phase, so the component started in this frame hears it too.
    EXPECT_EQ(Take(), (Calls{"fresh start", "started pause", "fresh pause", "started update", "fresh update"}));
    ExpectLogged({"input", "Application", "Pause", {{"paused", "True"}}});
}

TEST(TransformTest, WorldPoseFollowsTheParentAndSetParentKeepsWorldOrLocalPose) {
    Eng::HeadlessEngine engine({});
    const auto scene = engine.CreateScene("S");
    const auto parent = scene->CreateChild("Parent");
    const auto child = parent->CreateChild("Child");
    auto& p = parent->Transform();
    auto& c = child->Transform();
    // The child's local (0, 0, 1) is first scaled to (0, 0, 2), then turned by the yaw of 90
    // degrees to (2, 0, 0), and with the parent's 10 lands at (12, 0, 0).
    p.SetPosition({10.0f, 0.0f, 0.0f});
    p.SetRotation(Eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    p.SetLocalScale({2.0f, 2.0f, 2.0f});
    c.SetLocalPosition({0.0f, 0.0f, 1.0f});

    // Compares squared distance, so 1e-8 allows an error of 0.0001 in length.
    const auto near = [](Eng::Vector3 a, Eng::Vector3 b) { return Eng::Vector3::SqrDistance(a, b) < 1e-8f; };
    EXPECT_TRUE(near(c.Position(), {12.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(c.Rotation().Yaw(), 90.0f, 1e-4f);
    EXPECT_TRUE(near(c.LossyScale(), {2.0f, 2.0f, 2.0f}));

    const auto other = scene->CreateChild("Other");
    // Keeps the world pose. Other sits at the origin unturned and unscaled, so the child's local
    // values become its former world values, the scale of 2 among them.
    c.SetParent(other->TransformPtr(), true);
    EXPECT_TRUE(near(c.Position(), {12.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(near(c.LocalScale(), {2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(child->Path(), "S/Other/Child");
    EXPECT_TRUE(parent->Children().empty());

    // Keeps the local values, so the world pose jumps: (12, 0, 0) is scaled to (24, 0, 0), turned
    // to (0, 0, -24) and moved to (10, 0, -24).
    c.SetParent(parent->TransformPtr(), false);
    EXPECT_TRUE(near(c.LocalPosition(), {12.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(near(c.Position(), {10.0f, 0.0f, -24.0f}));

    c.SetParent(nullptr);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(scene->Roots().back(), child);
    // With the child below the parent again, the reverse call would close a loop, and it must
    // throw.
    c.SetParent(p.SharedFromThis());
    EXPECT_THROW(p.SetParent(c.SharedFromThis()), Eng::InvalidOperationError);
}

TEST(TransformTest, MoveUnlessThereMovesAsTheReadAndTheSetsDoBitForBit) {
    Eng::HeadlessEngine engine({});
    const auto scene = engine.CreateScene("S");
    const auto top = scene->CreateChild("Top");
    const auto middle = top->CreateChild("Middle");
    top->Transform().SetPosition({3.0f, -1.0f, 7.0f});
    top->Transform().SetRotation(Eng::Quaternion::Euler(10.0f, 33.0f, -5.0f));
    top->Transform().SetLocalScale({1.5f, 0.5f, 2.0f});
    middle->Transform().SetLocalPosition({0.3f, 2.0f, -4.0f});
    middle->Transform().SetLocalRotation(Eng::Quaternion::Euler(0.0f, -71.0f, 12.0f));
    const Eng::Vector3 target{21.25f, 0.5f, -3.75f};
    const Eng::Quaternion heading = Eng::Quaternion::Euler(0.0f, 147.0f, 0.0f);
    // A squared distance, so positions closer than 0.00001 count as the same.
    constexpr float MinSqr = 1e-10f;
    constexpr float SameDot = 0.999999f;
    // Compares bytes, since a tolerance would hide a result rounded differently on the two paths.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    // The empty pointer stands for the root case, where world and local values need no conversion
    // through a parent.
    for (const auto& parent : {std::shared_ptr<Eng::SceneObject>(), middle}) {
        SCOPED_TRACE(parent ? "under two rotated, scaled parents" : "a root");
        const auto made = [&](const char* name) {
            return parent ? parent->CreateChild(name) : scene->CreateChild(name);
        };
        // The reference outlives the pointer returned by made(), because the hierarchy holds the
        // object.
        auto& moved = made("Moved")->Transform();
        auto& set = made("Set")->Transform();
        moved.SetLocalPosition({1.0f, 2.0f, 3.0f});
        set.SetLocalPosition({1.0f, 2.0f, 3.0f});

        EXPECT_TRUE(moved.MoveUnlessThere(target, heading, MinSqr, SameDot));
        set.SetPositionAndRotation(target, heading);
        EXPECT_TRUE(same(moved.LocalPosition(), set.LocalPosition()));
        EXPECT_TRUE(same(moved.LocalRotation(), set.LocalRotation()));

        // Passes the transform its own world pose, so neither threshold is crossed and it reports
        // no move.
        EXPECT_FALSE(moved.MoveUnlessThere(moved.Position(), moved.Rotation(), MinSqr, SameDot)) << "already there";
        EXPECT_TRUE(moved.MoveUnlessThere(moved.Position(), Eng::Quaternion::Identity(), MinSqr, SameDot))
            << "turned only";
        // The step of 0.01 has a squared length of 0.0001, far above MinSqr, while the rotation
        // passed is the present one.
        EXPECT_TRUE(moved.MoveUnlessThere(moved.Position() + Eng::Vector3{0.0f, 0.01f, 0.0f}, moved.Rotation(),
                                          MinSqr, SameDot))
            << "moved only";
    }
}

// One change to a small hierarchy that alters, or may alter, the leaf's world rotation.
struct TurnCase {
    const char* name;
    // Acts on top > middle > leaf, `other` being a turned root of its own.
    std::function<void(Eng::Transform& top, Eng::Transform& middle, Eng::Transform& leaf, Eng::Transform& other)>
        change;
};

TEST(TransformTest, AWorldRotationReadBeforeAChangeAboveOrAtTheObjectIsTheOneComputedAfresh) {
    const std::vector<TurnCase> cases{
        {"top turned", [](auto& top, auto&, auto&, auto&) { top.SetLocalRotation(Eng::Quaternion::Euler(5, 80, 0)); }},
        {"middle turned in the world",
         [](auto&, auto& middle, auto&, auto&) { middle.SetRotation(Eng::Quaternion::Euler(0, -30, 9)); }},
        {"middle moved by a mover",
         [](auto&, auto& middle, auto&, auto&) {
             middle.MoveUnlessThere({1, 2, 3}, Eng::Quaternion::Euler(40, 0, 0), 1e-10f, 0.999999f);
         }},
        {"middle moved under the other, keeping its pose",
         [](auto&, auto& middle, auto&, auto& other) { middle.SetParent(&other, true); }},
        {"middle moved under the other, keeping its local values",
         [](auto&, auto& middle, auto&, auto& other) { middle.SetParent(&other, false); }},
        {"leaf made a root", [](auto&, auto&, auto& leaf, auto&) { leaf.SetParent(nullptr, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round and gone at its end, as two engines cannot exist together.
        Eng::HeadlessEngine engine({});
        const auto scene = engine.CreateScene("S");
        // Two like hierarchies: the rotations of the first are read before the change, the second's only after.
        std::vector<Eng::Transform*> warm;
        // Raw pointers are enough here, since the scene keeps the objects until the round ends.
        std::vector<Eng::Transform*> cold;
        for (auto* made : {&warm, &cold}) {
            const auto top = scene->CreateChild("Top");
            const auto middle = top->CreateChild("Middle");
            const auto leaf = middle->CreateChild("Leaf");
            const auto other = scene->CreateChild("Other");
            top->Transform().SetLocalRotation(Eng::Quaternion::Euler(10, 33, -5));
            middle->Transform().SetLocalRotation(Eng::Quaternion::Euler(0, -71, 12));
            leaf->Transform().SetLocalRotation(Eng::Quaternion::Euler(3, 17, 0));
            // Turned, so that moving Middle below it changes the rotation of everything under
            // Middle when local values are kept.
            other->Transform().SetLocalRotation(Eng::Quaternion::Euler(-20, 120, 4));
            *made = {&top->Transform(), &middle->Transform(), &leaf->Transform(), &other->Transform()};
        }
        // These reads give a stored world rotation the chance to be filled in. A change that then
        // failed to discard it would show up as a stale value on the warm leaf.
        for (auto* transform : warm) {
            static_cast<void>(transform->Rotation());
        }
        c.change(*warm[0], *warm[1], *warm[2], *warm[3]);
        c.change(*cold[0], *cold[1], *cold[2], *cold[3]);
        const auto read = warm[2]->Rotation();
        const auto afresh = cold[2]->Rotation();
        // Both trees went through the same inputs and the same change, so their rotations must
        // agree to the last bit.
        EXPECT_EQ(std::memcmp(&read, &afresh, sizeof(read)), 0);
    }
}

}  // namespace
