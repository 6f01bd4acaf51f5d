/*
 * Checks which components a frame updates and in what order, while objects are moved, kept,
 * destroyed or switched on and off. Updaters write their tags into one list owned by the fixture,
 * and a test compares the list of a whole frame with the order it expects. Changes are made either
 * between frames, where the next frame must show them, or from inside an update, where the running
 * pass must not.
 */
#include "platform/engine/ComponentIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;

using Calls = std::vector<std::string>;

struct Updater : Eng::Component {
    // Points to the fixture's list and must be set before the first update, since OnUpdate uses it
    // without a null check.
    Calls* calls = nullptr;
    std::string tag;
    std::function<void()> onUpdate;
    void OnUpdate() override {
        // The tag is noted before the hook runs, so the list shows this turn ahead of anything the
        // hook sets off.
        calls->push_back(tag);
        if (onUpdate) {
            onUpdate();
        }
    }
};

class ComponentIndexTest : public Kavu::Testing::EngineFixture {
protected:
    std::shared_ptr<Updater> Add(const std::shared_ptr<Eng::SceneObject>& object, const std::string& tag) {
        return object->AddComponent<Updater>([&](Updater& u) {
            u.calls = &calls;
            u.tag = tag;
        });
    }

    Calls OneFrame() {
        // Drops the tags of frames that were run through RunFrames directly, so that the result
        // holds one frame only.
        calls.clear();
        RunFrames(1);
        return calls;
    }

    Calls calls;
};

TEST_F(ComponentIndexTest, UpdatesFollowThePreOrderAsObjectsAreMadeMovedAndKept) {
    const auto scene = Engine().CreateScene("S");
    const auto a = scene->CreateChild("A");
    const auto a1 = a->CreateChild("A1");
    const auto b = scene->CreateChild("B");
    // The components are added in an order unlike that of the hierarchy. The expected "a", "a
    // second", "a1", "b" therefore comes from walking the objects; order of addition decides only
    // between the two on A.
    Add(b, "b");
    Add(a1, "a1");
    Add(a, "a");
    Add(a, "a second");
    RunFrames(1);
    EXPECT_EQ(OneFrame(), (Calls{"a", "a second", "a1", "b"}));

    // A takes its subtree along. B now stands before it, so "b" leads and A1 with its new child
    // Deep still follows A.
    a->Transform().SetParent(b->TransformPtr(), true);
    Add(a1->CreateChild("Deep"), "deep");
    const auto kept = scene->CreateChild("Kept");
    Add(kept, "kept");
    // Kept was made before the objects L and C, yet its turn comes after those of both scenes,
    // because keeping it takes it out of the order of S.
    kept->KeepAcrossLoads();
    Add(Engine().CreateScene("Later")->CreateChild("L"), "later");
    Add(scene->CreateChild("C"), "c");
    RunFrames(1);
    EXPECT_EQ(OneFrame(), (Calls{"b", "a", "a second", "a1", "deep", "c", "later", "kept"}))
        << "a scene's objects, then the next scene's, then the kept ones";

    // A1 becomes the last root of S, behind C but still ahead of the scene "Later", and Deep moves
    // with it.
    a1->Transform().SetParent(nullptr);
    EXPECT_EQ(OneFrame(), (Calls{"b", "a", "a second", "c", "a1", "deep", "later", "kept"}));
}

TEST_F(ComponentIndexTest, ChangesMadeDuringTheUpdatePassTakeEffectAfterIt) {
    const auto scene = Engine().CreateScene("S");
    const auto first = scene->CreateChild("First");
    const auto second = scene->CreateChild("Second");
    const auto third = scene->CreateChild("Third");
    const auto fourth = scene->CreateChild("Fourth");
    Add(second, "second");
    Add(third, "third");
    Add(fourth, "fourth");
    // Added last but sitting on the first root, so its hook runs before the other three have had
    // their turn in the pass.
    const auto mover = Add(first, "first");
    RunFrames(1);
    int frame = 0;
    mover->onUpdate = [&] {
        // The changes are made once, in the first frame after the hook was set; the second frame
        // must only show their result.
        if (++frame == 1) {
            // Walking the hierarchy afresh would now give Third before Second. The running pass
            // still calls "second" first, and the next frame has the new order.
            second->Transform().SetParent(third->TransformPtr());
            Add(first, "added");
            Eng::Destroy(fourth);
        }
    };
    EXPECT_EQ(OneFrame(), (Calls{"first", "second", "third"}))
        << "the moved object keeps its turn, the new component waits for its start, the one marked for "
           "destruction gets none";
    EXPECT_EQ(OneFrame(), (Calls{"first", "added", "third", "second"}));
}

// Has no update of its own: the pass calls it once, and not again.
struct Quiet : Eng::Component {};

TEST_F(ComponentIndexTest, AComponentStartingLateTakesItsTurnInPreOrderBesideOnesThatStoppedUpdating) {
    const auto scene = Engine().CreateScene("S");
    const auto late = scene->CreateChild("Late");
    // Switched off before it gets its components, so they do not start in the two frames below.
    late->SetActive(false);
    const auto early = scene->CreateChild("Early");
    late->AddComponent<Quiet>();
    Add(late, "late");
    early->AddComponent<Quiet>();
    Add(early, "early");
    // Early's Quiet has had its single call by now and dropped out, so Late's components must find
    // their place in front of an object whose own list of updating components has shrunk.
    RunFrames(2);
    EXPECT_EQ(OneFrame(), (Calls{"early"})) << "an inactive object's component never started, so it has no turn";

    late->SetActive(true);
    EXPECT_EQ(OneFrame(), (Calls{"late", "early"})) << "started in this frame, it updates before the later object";
    EXPECT_EQ(OneFrame(), (Calls{"late", "early"}));

    // A component that has started once loses its turn while its object is inactive, and gets the
    // same place back in the first frame after activation.
    late->SetActive(false);
    EXPECT_EQ(OneFrame(), (Calls{"early"}));
    late->SetActive(true);
    EXPECT_EQ(OneFrame(), (Calls{"late", "early"}));
}

// One change to the hierarchy together with the state the object must be in right after it.
struct ActivityCase {
    const char* name;
    // Acts on root > parent > object, `elsewhere` being an inactive root.
    std::function<void(Eng::SceneObject& root, Eng::SceneObject& parent, Eng::SceneObject& object,
                       Eng::SceneObject& elsewhere)>
        change;
    // Expected both of IsActiveAndEnabled() straight after the change and of the next frame's
    // update pass.
    bool updates;
    // Differs from `updates` only for an object marked for destruction, which stays active until it goes.
    bool activeInHierarchy;
};

TEST_F(ComponentIndexTest, CachedActivityFollowsEveryChangeAboveTheObject) {
    const std::vector<ActivityCase> cases{
        {.name = "root deactivated",
         .change = [](auto& root, auto&, auto&, auto&) { root.SetActive(false); },
         .updates = false,
         .activeInHierarchy = false},
        {.name = "root deactivated and activated again",
         .change =
             [](auto& root, auto&, auto&, auto&) {
                 root.SetActive(false);
                 root.SetActive(true);
             },
         .updates = true,
         .activeInHierarchy = true},
        {.name = "parent moved under an inactive root",
         .change = [](auto&, auto& parent, auto&,
                      auto& elsewhere) { parent.Transform().SetParent(&elsewhere.Transform()); },
         .updates = false,
         .activeInHierarchy = false},
        {.name = "moved under an inactive root and back",
         .change =
             [](auto& root, auto&, auto& object, auto& elsewhere) {
                 // Object ends directly under Root, not under Parent again. The stay under the
                 // inactive root must leave no trace.
                 object.Transform().SetParent(&elsewhere.Transform());
                 object.Transform().SetParent(&root.Transform());
             },
         .updates = true,
         .activeInHierarchy = true},
        {.name = "inactive root kept across loads",
         .change =
             [](auto& root, auto&, auto&, auto&) {
                 // Inactive first, then kept: moving the root out of its scene must not make the
                 // objects below it active again.
                 root.SetActive(false);
                 root.KeepAcrossLoads();
             },
         .updates = false,
         .activeInHierarchy = false},
        {.name = "parent marked for destruction",
         .change = [](auto&, auto& parent, auto&, auto&) { Eng::Destroy(parent); },
         .updates = false,
         .activeInHierarchy = true},
        {.name = "parent made a root of its scene",
         .change = [](auto&, auto& parent, auto&, auto&) { parent.Transform().SetParent(nullptr); },
         .updates = true,
         .activeInHierarchy = true},
    };
    const auto scene = Engine().CreateScene("S");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = scene->CreateChild("Root");
        const auto parent = root->CreateChild("Parent");
        const auto object = parent->CreateChild("Object");
        const auto elsewhere = scene->CreateChild("Elsewhere");
        elsewhere->SetActive(false);
        const auto updater = Add(object, c.name);
        RunFrames(1);
        // Asked before the change as well, so that an answer remembered from here would be caught
        // if the change failed to renew it.
        EXPECT_TRUE(object->ActiveInHierarchy());
        c.change(*root, *parent, *object, *elsewhere);
        EXPECT_EQ(object->ActiveInHierarchy(), c.activeInHierarchy);
        EXPECT_EQ(updater->IsActiveAndEnabled(), c.updates);
        // Compares two truth values: the frame must hold exactly this case's tag when an update is
        // expected, and anything else fails to match.
        EXPECT_EQ(OneFrame() == Calls{c.name}, c.updates);
        // Object is listed beside Root because in the last case it no longer hangs below it, and
        // its updater would run on into later cases. Where Parent was destroyed, Object is gone
        // already and is passed over.
        for (const auto& left : {root, elsewhere, object}) {
            if (!left->IsDestroyed()) {
                Eng::Destroy(left);
            }
        }
        // Destruction is carried out in a frame, so this one clears the shared scene of the marked
        // objects before the next case.
        RunFrames(1);
    }
}

}  // namespace
