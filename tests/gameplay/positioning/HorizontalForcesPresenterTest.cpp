/*
 * Steps a small scope in a headless engine and checks how speed and heading turn into distance and
 * depth. The tests write rotation, velocity and starting position through interfaces resolved from
 * the scope, and the presenter then moves the position on each engine step. The cosine of the
 * heading drives the distance and the sine drives the depth. Each case has its own engine, so
 * nothing carries over from one to the next.
 */
#include "gameplay/positioning/HorizontalForcesPresenter.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/positioning/DepthProvider.h"
#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/positioning/HorizontalForcesProvider.h"
#include "gameplay/positioning/RotationProvider.h"
#include "gameplay/positioning/VelocityProvider.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"

namespace Kavu::Brask::Gameplay {
namespace {

namespace Eng = Platform::Engine;

// Registers the presenter with the providers whose values it reads and changes. They are
// singletons, so the objects the tests resolve are the ones the presenter works on.
class HorizontalInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<VelocityProvider>()
            .RegisterSingleton<RotationProvider>()
            .RegisterSingleton<DepthProvider>()
            .RegisterSingleton<DistanceProvider>()
            .RegisterSingleton<HorizontalForcesProvider>()
            .RegisterSingleton<HorizontalForcesPresenter>();
    }
};

// A scope with just this one installer, so the horizontal movement runs without the rest of a
// person.
struct HorizontalScope : public Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<HorizontalInstaller>();
    }
};

// One row of starting values and results. Fields that a row leaves out keep these defaults, so a
// row without depth values expects the depth to stay at 0.
struct StepCase {
    float angle = 0.0f;
    float velocity = 0.0f;
    float distance = 0.0f;
    float depth = 0.0f;
    bool depthBackward = false;
    int frames = 1;
    float expectedDistance = 0.0f;
    float expectedDepth = 0.0f;
};

// Frames of half a second, so that one frame at speed 6 covers exactly 3.
TEST(HorizontalForcesPresenterTest, EachFrameSplitsTheSpeedByTheHeading) {
    // The first two rows move by 6 * 0.5 = 3, up to 13 at heading 0 and down to 7 at heading 180.
    // The third turns all its speed into depth: two frames of 2 * 0.5 take 11 down to 9.
    const StepCase cases[] = {
        {.angle = 0.0f, .velocity = 6.0f, .distance = 10.0f, .expectedDistance = 13.0f},
        {.angle = 180.0f, .velocity = 6.0f, .distance = 10.0f, .expectedDistance = 7.0f},
        // The depth provider initialised as backward takes the heading's gain off the depth, towards the path.
        {.angle = 90.0f,
         .velocity = 2.0f,
         .distance = 100.0f,
         .depth = 11.0f,
         .depthBackward = true,
         .frames = 2,
         .expectedDistance = 100.0f,
         .expectedDepth = 9.0f},
        {.angle = 0.0f, .velocity = 0.0f, .distance = 5.0f, .frames = 3, .expectedDistance = 5.0f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.angle);
        Eng::HeadlessEngine engine(Eng::EngineOptions{500000, 1, {}, false});
        // Adding the scope to an object in the scene lets the engine's step reach the presenter.
        const auto scope = engine.CreateScene("Level")->CreateChild("Runner")->AddComponent<HorizontalScope>();
        scope->Resolve<IRotationProvider>()->SetRotation(false, row.angle);
        scope->Resolve<IVelocityProvider>()->SetVelocity(row.velocity);
        scope->Resolve<IDistanceProvider>()->SetDistance(row.distance);
        // Position, speed and heading are all set before the first step, so that step already uses
        // the row's values.
        scope->Resolve<IDepthProvider>()->Initialize(row.depth, row.depthBackward);
        for (int frame = 0; frame < row.frames; ++frame) {
            engine.Step();
        }
        // The distance can be compared exactly: at heading 90 what remains of the cosine is far
        // too small to change a float near 100.
        EXPECT_EQ(scope->Resolve<IDistanceProvider>()->Distance(), row.expectedDistance);
        // At 180 the sine's residue moves the depth by far less than a millionth.
        EXPECT_NEAR(scope->Resolve<IDepthProvider>()->Depth(), row.expectedDepth, 1e-6f);
    }
}

// The backward flag on the velocity provider is separate from the heading. With the heading left
// at its default, the distance still grows from 0 by 6 * 0.5 = 3, so whoever wants to move back
// has to turn the rotation.
TEST(HorizontalForcesPresenterTest, TheDirectionFlagDoesNotMoveAnyone) {
    Eng::HeadlessEngine engine(Eng::EngineOptions{500000, 1, {}, false});
    const auto scope = engine.CreateScene("Level")->CreateChild("Runner")->AddComponent<HorizontalScope>();
    scope->Resolve<IVelocityProvider>()->SetBackwardDirection(true);
    scope->Resolve<IVelocityProvider>()->SetVelocity(6.0f);
    engine.Step();
    EXPECT_EQ(scope->Resolve<IDistanceProvider>()->Distance(), 3.0f);
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
