/*
 * Places a walker on its path through a dependency scope and checks that the camera target, a
 * child object, reaches the same path point but keeps the path's base rotation instead of the
 * walker's turned one. SetUp builds both objects, adds the scope, sets the path state and
 * actualizes the follower. After that the test changes just the distance and lets frames pass.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/HorizontalForcesProvider.h"
#include "gameplay/positioning/IDistanceProvider.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IRotationProvider.h"
#include "gameplay/positioning/PathFollowerScope.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/PositionedHandler.h"
#include "persons/CameraLookAtAndFollowController.h"
#include "persons/CameraLookAtAndFollowInstaller.h"
#include "persons/CameraPathFollowerPresenter.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

namespace Gameplay = Brask::Gameplay;
namespace Persons = Brask::Gameplay::Items::Persons;

class CameraTargetPartsInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Gameplay::PositionedHandler>()
            .RegisterSingleton<Gameplay::HorizontalForcesProvider>()
            .RegisterSingleton<Persons::CameraPathFollowerPresenter>();
    }
};

struct FollowedWalkerScope : public Gameplay::PathFollowerScope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Without the base call the scope would register only the two installers below and lose
        // those of the path follower scope it extends.
        PathFollowerScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<Persons::CameraLookAtAndFollowInstaller>()
            .RegisterInstaller<CameraTargetPartsInstaller>();
    }
};

class CameraPathFollowerPresenterTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        walker = Engine().CreateScene("Level")->CreateChild("Walker");
        walker->AddComponent<Gameplay::PositionableController>();
        // The target is an object of its own that only the presenter moves.
        target = walker->CreateChild("CameraTarget");
        target->AddComponent<Gameplay::PositionableController>();
        target->AddComponent<Persons::CameraLookAtAndFollowController>();
        const auto scope = walker->AddComponent<FollowedWalkerScope>();
        distance = scope->Resolve<Gameplay::IDistanceProvider>();
        const auto levels = scope->Resolve<Gameplay::IGroundLevelProvider>();
        // Running backward: the person faces -x.
        scope->Resolve<Gameplay::IRotationProvider>()->SetRotation(true);
        // Distance, ground state and facing are all set before Actualize, so the first placement
        // already uses 30 and the backward turn.
        distance->SetDistance(30.0f);
        levels->SetGroundLevel(0);
        levels->SetGrounded();
        scope->Resolve<Gameplay::IPathFollower>()->Actualize();
    }

    // The target is a child of the walker, which is turned to 270 degrees. A target that merely
    // went along with its parent would therefore not show 90 here.
    void ExpectTargetOnThePathAt(float x) {
        EXPECT_NEAR(target->Transform().Position().x, x, 1e-4f);
        EXPECT_NEAR(target->Transform().Rotation().EulerAngles().y, 90.0f, 1e-3f);
    }

    std::shared_ptr<Platform::Engine::SceneObject> walker;
    std::shared_ptr<Platform::Engine::SceneObject> target;
    std::shared_ptr<Gameplay::IDistanceProvider> distance;
};

TEST_F(CameraPathFollowerPresenterTest, TheTargetFollowsEveryPlacementWithThePathsBaseRotation) {
    // A move reports its result in a later frame, so a few frames run before any transform is
    // read.
    RunFrames(3);
    // The path's base rotation is 90 degrees about y, and facing backward adds half a turn: 90 +
    // 180 = 270.
    EXPECT_NEAR(walker->Transform().Rotation().EulerAngles().y, 270.0f, 1e-3f);
    ExpectTargetOnThePathAt(30.0f);
    for (const float at : {27.0f, 24.0f}) {
        distance->SetDistance(at);
        RunFrames(3);
        EXPECT_NEAR(walker->Transform().Position().x, at, 1e-4f);
        ExpectTargetOnThePathAt(at);
    }
}

}  // namespace
}  // namespace Kavu::Testing
