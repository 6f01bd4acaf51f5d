/*
 * Scene loading, instantiation of templates and resource lookup run against the test engine, with
 * time moved on by hand through RunFrames or Await. Builders passed to RegisterScene and
 * Templates::Register attach a Tracker, which writes wake and destroy calls into one shared list.
 * The tests compare that list after a step, so they check order as well as presence. Load and
 * unload requests return a task at once and do their work in a later frame, so a frame has to pass
 * before a result is read.
 */
#include "platform/scenes/SceneLoading.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Errors.h"
#include "platform/scenes/Instantiate.h"
#include "platform/scenes/Resources.h"
#include "platform/scenes/Template.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Scenes = Kavu::Platform::Scenes;

using Calls = std::vector<std::string>;

// The calls pointer has to be set before the object wakes, since both hooks write through it
// without a null check. That is why it is filled in by the function given to AddComponent and not
// afterwards.
struct Tracker : Eng::Component {
    Calls* calls = nullptr;
    void OnWake() override { calls->push_back(SceneObject().Name() + " wake"); }
    void OnDestroy() override { calls->push_back(SceneObject().Name() + " destroy"); }
};

class SceneLoadingTest : public Kavu::Testing::EngineFixture {
protected:
    // The base SetUp runs first, so that the engine stands before anything is registered. The
    // builder only runs when "Level" is loaded. It creates Root before Keeper, and the tests rely
    // on that order for the wake log, for the first root and for the last root.
    void SetUp() override {
        EngineFixture::SetUp();
        Scenes::SceneLoading::RegisterScene({"Level", [this](Eng::Scene& scene) {
                                                 auto root = scene.CreateChild("Root");
                                                 root->AddComponent<Tracker>([this](Tracker& t) { t.calls = &calls; });
                                                 auto kept = scene.CreateChild("Keeper");
                                                 kept->AddComponent<Tracker>([this](Tracker& t) { t.calls = &calls; });
                                             }});
    }

    // Shared by the trackers a test creates, in the order their hooks ran. Tests clear it between
    // steps, so that a comparison covers one step alone.
    Calls calls;
};

// Follows one scene from request to unload: the builder runs in the frame after the request, both
// objects wake in creation order, and unloading spares the object that was marked as kept.
TEST_F(SceneLoadingTest, LoadCompletesOnALaterFrameAndUnloadDestroysAllButKeptObjects) {
    auto load = Scenes::SceneLoading::LoadAdditiveAsync("Level");
    EXPECT_FALSE(load.IsCompleted());
    // An empty list here shows that the request itself neither built nor woke anything.
    EXPECT_TRUE(calls.empty());
    RunFrames(1);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(calls, (Calls{"Root wake", "Keeper wake"}));

    const auto scene = Scenes::SceneLoading::Find("Level");
    ASSERT_NE(scene, nullptr);
    // Made active so that the end of the test can show the unload clearing the active scene, not
    // merely finding none set.
    Scenes::SceneLoading::SetActiveScene(scene);
    EXPECT_EQ(Scenes::SceneLoading::ActiveScene(), scene);
    EXPECT_EQ(Scenes::SceneLoading::FirstRootOfActiveScene()->Name(), "Root");

    // Both objects are held before the unload, because the scene can no longer be found by name
    // afterwards and their state still has to be asked.
    const auto root = scene->FirstRoot();
    const auto keeper = scene->Roots().back();
    // Must come before the unload request: it exempts Keeper, so the log then holds "Root destroy"
    // alone.
    keeper->KeepAcrossLoads();
    calls.clear();
    auto unload = Scenes::SceneLoading::UnloadAsync("Level");
    RunFrames(1);
    ASSERT_TRUE(unload.IsCompletedSuccessfully());
    EXPECT_EQ(calls, (Calls{"Root destroy"}));
    EXPECT_TRUE(root->IsDestroyed());
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(Scenes::SceneLoading::Find("Level"), nullptr);
    EXPECT_EQ(Scenes::SceneLoading::ActiveScene(), nullptr);
    ExpectSequence({{"scene", "Level", "LoadRequested", {}},
                    {"scene", "Level", "Loaded", {}},
                    {"scene", "Level", "UnloadRequested", {}},
                    {"scene", "Level", "Unloaded", {}}});
}

// A wrong name is reported through the task and not thrown at the call, so callers handle it in
// the same place as a late failure. Load and unload share the loop because they have the same
// signature.
TEST_F(SceneLoadingTest, UnknownNamesFaultInTheNextScenePhaseForALoadAsForAnUnload) {
    const struct {
        const char* request;
        Kavu::Platform::Async::Task<> (*start)(std::string);
        std::string message;
    } cases[] = {
        {.request = "load of a name nobody registered",
         .start = &Scenes::SceneLoading::LoadAdditiveAsync,
         .message = "Scene Nowhere is not registered"},
        {.request = "unload of a scene not loaded",
         .start = &Scenes::SceneLoading::UnloadAsync,
         .message = "Scene Nowhere is not loaded"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.request);
        auto task = row.start("Nowhere");
        // The call has to return an unfinished task even though the name is already wrong; the
        // fault appears one frame later.
        EXPECT_FALSE(task.IsCompleted()) << "faulted at the call";
        RunFrames(1);
        ASSERT_TRUE(task.IsFaulted());
        try {
            // Result rethrows the stored fault, which lets the type and the message both be
            // checked. The line after it is reached only if nothing was thrown.
            task.Result();
            ADD_FAILURE() << "no fault";
        } catch (const Eng::InvalidOperationError& error) {
            EXPECT_EQ(error.what(), row.message);
        }
    }
    ExpectLogged({"scene", "Nowhere", "LoadFailed", {{"error", "Scene Nowhere is not registered"}}});
}

// The builder fails halfway, after one child with a Tracker exists, so there is something to clean
// up.
TEST_F(SceneLoadingTest, ABuilderThatThrowsFaultsTheLoadAndLeavesNoSceneBehind) {
    Scenes::SceneLoading::RegisterScene({"Broken", [this](Eng::Scene& scene) {
                                             scene.CreateChild("Half")->AddComponent<Tracker>(
                                                 [this](Tracker& t) { t.calls = &calls; });
                                             throw std::runtime_error("missing asset");
                                         }});
    // The builder's own exception type reaches the awaiting caller; it is not turned into the
    // InvalidOperationError used for unknown names.
    EXPECT_THROW(Await(Scenes::SceneLoading::LoadAdditiveAsync("Broken")), std::runtime_error);
    EXPECT_EQ(Scenes::SceneLoading::Find("Broken"), nullptr);
    EXPECT_TRUE(Engine().Scenes().empty());
    // One entry proves two things: Half was destroyed with the failed scene, and it never woke,
    // because waking waits until the builder has finished.
    EXPECT_EQ(calls, (Calls{"Half destroy"})) << "built, never woken, destroyed";
    ExpectLogged({"scene", "Broken", "LoadFailed", {{"error", "missing asset"}}});
}

// Three copies of one template cover a local placement, an inactive world placement and no parent
// at all.
TEST_F(SceneLoadingTest, InstantiatePlacesTheTemplateUnderItsParentAndActivatesItAsOneBatch) {
    const auto scene = Engine().CreateScene("Here");
    const auto parent = scene->CreateChild("Parent");
    // The offset of 10 tells the two kinds of placement apart: x = 1 ends at 11 in the world when
    // local, and at 1 when given as a world position.
    parent->Transform().SetPosition({10.0f, 0.0f, 0.0f});
    const auto templ = Scenes::Templates::Register(
        {"Crate", [this](Eng::SceneObject& root) {
             root.AddComponent<Tracker>([this](Tracker& t) { t.calls = &calls; });
             root.CreateChild("Lid")->AddComponent<Tracker>([this](Tracker& t) { t.calls = &calls; });
         }});
    EXPECT_EQ(Scenes::Templates::Find("Crate"), templ);

    const auto local = Scenes::Instantiate(*templ, parent, Scenes::Placement::Local({1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(local->Name(), "Crate");
    EXPECT_EQ(local->Path(), "Here/Parent/Crate");
    EXPECT_FLOAT_EQ(local->Transform().Position().x, 11.0f);
    // The whole tree is built before anything wakes; then the parent wakes ahead of its child.
    EXPECT_EQ(calls, (Calls{"Crate wake", "Lid wake"}));

    calls.clear();
    const auto world =
        Scenes::Instantiate(*templ, parent, Scenes::Placement::World({1.0f, 0.0f, 0.0f}).Inactive().Hidden());
    EXPECT_FLOAT_EQ(world->Transform().Position().x, 1.0f);
    EXPECT_TRUE(world->IsHidden());
    EXPECT_TRUE(calls.empty());
    // An inactive copy holds its wake calls back. The first activation delivers them for the whole
    // tree, in the same order as for an active copy.
    world->SetActive(true);
    EXPECT_EQ(calls, (Calls{"Crate wake", "Lid wake"}));

    calls.clear();
    // Without a parent the copy becomes a root of the scene "Here". The callback writes to the
    // same list as the trackers, which shows that it runs once the path is known but before the
    // first wake, so it can still set up the object.
    const auto rootless = Scenes::Instantiate(
        *templ, nullptr, {}, [this](Eng::SceneObject& root) { calls.push_back("before activation " + root.Path()); });
    EXPECT_EQ(rootless->Path(), "Here/Crate");
    EXPECT_EQ(calls, (Calls{"before activation Here/Crate", "Crate wake", "Lid wake"}));
}

// A given placement replaces the template's position and rotation together; without one, both stay
// as the template's builder left them.
TEST_F(SceneLoadingTest, TheRootKeepsItsTemplatePoseUnlessThePlacementGivesOne) {
    const auto parent = Engine().CreateScene("Here")->CreateChild("Parent");
    parent->Transform().SetPosition({10.0f, 0.0f, 0.0f});
    const auto turned = Eng::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Scenes::Template templ{"Lamp", [turned](Eng::SceneObject& root) {
                                     root.Transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
                                     root.Transform().SetLocalRotation(turned);
                                 }};
    // Expected positions are in world space under a parent at x = 10. With no placement, the
    // template's (0, 2, 0) gives (10, 2, 0). Local (1, 0, 0) gives (11, 0, 0): the height of 2 is
    // dropped, not added. Local() without arguments still counts as a given pose, unlike {}, and
    // so resets height and rotation.
    const struct {
        const char* placement;
        Scenes::Placement given;
        Eng::Vector3 position;
        Eng::Quaternion rotation;
    } cases[] = {
        {.placement = "none", .given = {}, .position = {10.0f, 2.0f, 0.0f}, .rotation = turned},
        {.placement = "none, inactive and hidden",
         .given = Scenes::Placement{}.Inactive().Hidden(),
         .position = {10.0f, 2.0f, 0.0f},
         .rotation = turned},
        {.placement = "local",
         .given = Scenes::Placement::Local({1.0f, 0.0f, 0.0f}),
         .position = {11.0f, 0.0f, 0.0f},
         .rotation = Eng::Quaternion::Identity()},
        {.placement = "local at the origin",
         .given = Scenes::Placement::Local(),
         .position = {10.0f, 0.0f, 0.0f},
         .rotation = Eng::Quaternion::Identity()},
        {.placement = "world",
         .given = Scenes::Placement::World({1.0f, 0.0f, 0.0f}),
         .position = {1.0f, 0.0f, 0.0f},
         .rotation = Eng::Quaternion::Identity()},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.placement);
        const auto root = Scenes::Instantiate(templ, parent, row.given);
        EXPECT_EQ(root->Transform().Position(), row.position);
        // Rotations are compared by the angle between them, with a small tolerance for float
        // rounding.
        EXPECT_LT(Eng::Quaternion::Angle(root->Transform().LocalRotation(), row.rotation), 0.1f);
    }
}

TEST_F(SceneLoadingTest, ResourcesAreFoundByPathAndType) {
    Scenes::Resources::Register("Assets/Number", std::make_shared<int>(7));
    EXPECT_EQ(*Scenes::Resources::Find<int>("Assets/Number"), 7);
    // The path exists but holds an int; asking for another type gives null, just as an unknown
    // path does, and does not reinterpret the value.
    EXPECT_EQ(Scenes::Resources::Find<float>("Assets/Number"), nullptr);
    EXPECT_EQ(Scenes::Resources::Find<int>("Assets/Missing"), nullptr);
}

}  // namespace
