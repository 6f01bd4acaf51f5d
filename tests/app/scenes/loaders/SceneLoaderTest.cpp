/*
 * Switches between game scenes through SceneLoader on a headless engine and checks what is loaded,
 * unloaded and remembered. SetUp registers two game scenes by name and builds an application scene
 * that stays loaded and whose scope supplies the loader. A switch unloads the current game scene,
 * loads the next one with the application scope as parent, and hides the splash object. Switches
 * are queued, so one started during another waits for its turn, and a failed one must not block
 * those behind it.
 */
#include "app/scenes/loaders/SceneLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/controllers/ApplicationController.h"
#include "app/scenes/providers/SceneNameProvider.h"
#include "platform/cameras/Camera.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/SceneLoading.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Scenes::Loaders {
namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
using Platform::Scenes::SceneLoading;

struct TestApplicationScope : public DI::ContainerScope {
    void Configure(DI::ContainerBuilder& builder) override {
        // The controller is looked up under this scope's own transform, which is where SetUp adds
        // it, and is not created by the container.
        builder.RegisterComponentUnder<Application::Controllers::ApplicationController>(Transform()).AsInterfaces();
        builder.Register<Providers::SceneNameProvider>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<SceneLoader>(DI::Lifetime::Singleton).AsInterfaces();
    }
};

// The root scope of a game scene: it registers nothing and reaches everything through its parent.
struct GameSceneScope : public DI::ContainerScope {};

class SceneLoaderTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Only these two names can be loaded. The failure test relies on "MissingScene" not being
        // among them.
        for (const auto* name : {"SafeSpaceScene", "GameplayScene"}) {
            SceneLoading::RegisterScene(
                {name, [](Eng::Scene& scene) { scene.CreateChild("Root")->AddComponent<GameSceneScope>(); }});
        }
        Engine().BuildScene("ApplicationScene", [this](Eng::Scene& scene) {
            auto application = scene.CreateChild("Application");
            applicationScope = application->AddComponent<TestApplicationScope>();
            auto splash = application->CreateChild("Splash");
            auto camera = splash->AddComponent<Platform::Cameras::Camera>();
            splashObject = splash;
            application->AddComponent<Application::Controllers::ApplicationController>(
                [camera](auto& controller) { controller._splashCamera = camera; });
        });
        // The scope registers the loader by its interfaces, so it is resolved as ISceneLoader and
        // cast back for the tests that use the concrete type.
        loader = std::dynamic_pointer_cast<SceneLoader>(applicationScope->Resolve<ISceneLoader>());
    }

    // Counts instead of searching by name, because a lookup that returns one scene could not show
    // that two copies are loaded.
    static int LoadedCount(const std::string& name) {
        int count = 0;
        for (const auto& scene : Eng::HeadlessEngine::Current().Scenes()) {
            count += scene->Name() == name ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<TestApplicationScope> applicationScope;
    std::shared_ptr<Eng::SceneObject> splashObject;
    std::shared_ptr<SceneLoader> loader;
};

TEST_F(SceneLoaderTest, LoadingTheHubTwiceUnloadsTheFirstBeforeLoadingTheSecond) {
    Await(loader->LoadSafeSpaceAsync());
    EXPECT_EQ(SceneLoading::ActiveScene()->Name(), "SafeSpaceScene");
    EXPECT_FALSE(splashObject->ActiveSelf());
    // Keeping the first scene lets the later check compare identity: the name is the same after
    // the reload, but the object must be another one.
    const auto first = SceneLoading::Find("SafeSpaceScene");

    Await(loader->LoadSafeSpaceAsync());
    ExpectSequence({{"scene", "SafeSpaceScene", "Loaded", {}},
                    {"scene", "SafeSpaceScene", "Unloaded", {}},
                    {"scene", "SafeSpaceScene", "Loaded", {}}});
    EXPECT_EQ(LoadedCount("SafeSpaceScene"), 1);
    EXPECT_FALSE(Eng::SameObject(SceneLoading::Find("SafeSpaceScene"), first));
    EXPECT_EQ(loader->LastSceneName(), "SafeSpaceScene");
}

// Both calls are made before a frame runs. Gameplay must load fully and then be unloaded by the
// hub's turn, so both tasks succeed but only the hub remains.
TEST_F(SceneLoaderTest, TwoSwitchesStartedInOneFrameLeaveExactlyOneGameScene) {
    auto gameplay = loader->LoadGameplayAsync();
    auto hub = loader->LoadSafeSpaceAsync();
    Await(hub);
    EXPECT_TRUE(gameplay.IsCompletedSuccessfully());
    EXPECT_EQ(LoadedCount("GameplayScene"), 0);
    EXPECT_EQ(LoadedCount("SafeSpaceScene"), 1);
    // The two scenes are the application scene and the hub.
    EXPECT_EQ(Engine().Scenes().size(), 2U);
    EXPECT_EQ(SceneLoading::ActiveScene()->Name(), "SafeSpaceScene");
    // The override is set for the time of a load. Left open, it would give scopes built later the
    // wrong parent.
    EXPECT_EQ(DI::ParentOverride::Current(), nullptr);
}

TEST_F(SceneLoaderTest, AScopeOfTheLoadedSceneResolvesTheLoaderThroughTheApplicationScope) {
    Await(loader->LoadSafeSpaceAsync());
    const auto scope = SceneLoading::Find("SafeSpaceScene")->FirstRoot()->FindComponent<GameSceneScope>();
    ASSERT_NE(scope, nullptr);
    // GameSceneScope registers nothing, so getting the very same loader proves that the request
    // went up to the application scope.
    EXPECT_TRUE(Eng::SameObject(scope->Resolve<ISceneLoader>(), loader));
}

TEST_F(SceneLoaderTest, UnloadingWithNothingLoadedCompletesAtOnceWithoutTouchingTheEngine) {
    // The mark limits the search to events logged after it, so scene events from SetUp do not
    // count.
    const auto mark = Engine().Events().Mark();
    const auto unload = loader->UnloadSceneAsync();
    // Checked without Await: with nothing to unload, the task must already be complete when the
    // call returns.
    EXPECT_TRUE(unload.IsCompletedSuccessfully());
    EXPECT_TRUE(Engine().Events().Find({"scene", "", "", {}}, mark).empty());

    Await(loader->LoadGameplayAsync());
    Await(loader->UnloadSceneAsync());
    EXPECT_EQ(LoadedCount("GameplayScene"), 0);
    EXPECT_FALSE(loader->LastSceneName().has_value());

    // After an unload (the fatal-error flow's) the next switch only loads.
    const auto afterUnload = Engine().Events().Mark();
    Await(loader->LoadSafeSpaceAsync());
    EXPECT_TRUE(Engine().Events().Find({"scene", "", "UnloadRequested", {}}, afterUnload).empty());
}

TEST_F(SceneLoaderTest, AFailedLoadAfterTheUnloadRemembersNothingAndClosesTheParentOverride) {
    Await(loader->LoadGameplayAsync());
    // The splash is switched on again by hand so that the last check can tell whether the failed
    // switch hid it.
    splashObject->SetActive(true);
    const auto failed = loader->LoadSceneAsync("MissingScene");
    // The missing scene does not throw at the call; the error is stored in the task and comes out
    // here.
    EXPECT_THROW(Await(failed), Eng::InvalidOperationError);
    // The old scene is already unloaded when the load fails, so keeping its name would point the
    // next switch at a scene that is gone.
    EXPECT_FALSE(loader->LastSceneName().has_value());
    EXPECT_EQ(LoadedCount("GameplayScene"), 0);
    EXPECT_EQ(DI::ParentOverride::Current(), nullptr);
    EXPECT_TRUE(splashObject->ActiveSelf());

    // The queue goes on after a failure.
    Await(loader->LoadSafeSpaceAsync());
    EXPECT_EQ(LoadedCount("SafeSpaceScene"), 1);
}

// Teardown destroys the frames of queued switches; ending one turn must not leave the next stranded or touching
// a gone engine.
TEST_F(SceneLoaderTest, SwitchesStillQueuedAtTeardownUnwind) {
    // Nothing is awaited and no frame runs, so these switches are still pending when the body
    // ends. The test has no expectations of its own and passes if teardown gets through.
    static_cast<void>(loader->LoadGameplayAsync());
    static_cast<void>(loader->LoadSafeSpaceAsync());
    static_cast<void>(loader->UnloadSceneAsync());
}

}  // namespace
}  // namespace Kavu::Brask::Scenes::Loaders
