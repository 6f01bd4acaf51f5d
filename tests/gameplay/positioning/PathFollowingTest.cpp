/*
 * Checks who decides a walker's pose: the path follower, which computes it from the model, or root
 * motion, where the animation leads and the model follows. MakeWalker builds the object and its
 * scope, and Place writes distance and storey into the model and refreshes the follower. The
 * position provider manager holds the current source, and the movable presenter copies that
 * source's pose to the object. Handing over passes the pose along in both directions. The results
 * depend on frame order, so most tests count frames exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "animation/KavuAnimator.h"
#include "animation/RootMotionAnimatorInstaller.h"
#include "animation/handlers/IAnimatorStateHandlerProcessor.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/HorizontalForcesProvider.h"
#include "gameplay/positioning/IDepthProvider.h"
#include "gameplay/positioning/IDistanceProvider.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/positioning/IMovablePresenter.h"
#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IPositionProviderManager.h"
#include "gameplay/positioning/IRootMotionSwitcher.h"
#include "gameplay/positioning/IRotationProvider.h"
#include "gameplay/positioning/PathFollowerScope.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/PositionedHandler.h"
#include "gameplay/positioning/RootMotionController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/animation/NameHash.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

namespace Anim = Platform::Animation;
namespace Eng = Platform::Engine;
namespace Gameplay = Brask::Gameplay;
using Eng::Quaternion;
using Eng::Vector3;

// The names match the two states in WalkController, which is how a cross-fade to an enum value
// finds its state. Rename both together.
#define KAVU_ROOT_MOTION_TEST_STATE(X) X(Walk) X(Stroll)
KAVU_HASH_ENUM(RootMotionTestState, KAVU_ROOT_MOTION_TEST_STATE);

// The height expected for an object on storey 1.
constexpr float StoreyHeight = 2.23f;
constexpr float WalkSpeed = 2.0f;

// What a person's own recipe adds to its path-follower scope in these tests.
class PersonPartsInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Gameplay::PositionedHandler>()
            .RegisterSingleton<Gameplay::HorizontalForcesProvider>();
    }
};

struct WalkerScope : public Gameplay::PathFollowerScope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // The base call keeps the path follower's own installers; without it the scope would hold
        // just the parts added below.
        PathFollowerScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<PersonPartsInstaller>();
    }
};

// Stands in for the state handler processor: the test says whether a state start was handled.
class StateHandledSource : public virtual Brask::Core::Animations::Handlers::IAnimatorStateHandlerProcessor,
                           public virtual Eng::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Core::Animations::Handlers::IAnimatorStateHandlerProcessor>;

    Eng::EventView<bool> StateHandled() override { return Eng::EventView(stateHandled); }

    // Public so that a test can raise it; the interface gives out just a view for subscribing.
    Eng::Event<bool> stateHandled;
};

class AnimatorPartsInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Brask::Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        // Takes the animator as a component of the walker's object, which is why MakeWalker adds
        // one before the scope.
        registrar.RegisterControllerAsSelf<Anim::Animator>();
    }
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<StateHandledSource>();
    }
};

struct RootMotionWalkerScope : public WalkerScope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Builds on the plain walker, so the root motion tests have the same path-following parts
        // and add the animator on top.
        WalkerScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<AnimatorPartsInstaller>()
            .RegisterInstaller<Brask::Core::Animations::RootMotionAnimatorInstaller<RootMotionTestState>>();
    }
};

// Two looping walks whose animation moves the walker along its facing.
std::shared_ptr<const Anim::AnimatorControllerAsset> WalkController() {
    // There are no automatic transitions, so the walker stays in Walk until a test asks for a
    // cross-fade.
    return std::make_shared<Anim::AnimatorControllerAsset>(Anim::AnimatorControllerAsset{
        .name = "Walker",
        .parameters = {{.name = "Run", .type = Anim::ParameterType::Int},
                       {.name = "Mirror", .type = Anim::ParameterType::Bool}},
        .states = {{.name = "Walk", .clip = {.seconds = 1.0f, .loop = true}, .rootVelocity = WalkSpeed},
                   {.name = "Stroll", .clip = {.seconds = 1.0f, .loop = true}, .rootVelocity = WalkSpeed}},
        .transitions = {},
        .defaultState = "Walk"});
}

// Compares each axis by itself with a small tolerance, because poses built from rotations carry
// rounding errors.
void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class PathFollowingTest : public EngineFixture {
protected:
    template <class TScope>
    std::shared_ptr<TScope> MakeWalker(bool animated) {
        // The order matters: the components go on the object first and the scope last, because the
        // scope's installers register components that must already be there.
        auto object = Engine().CreateScene("Level")->CreateChild("Walker");
        if (animated) {
            object->AddComponent<Anim::Animator>()->SetController(WalkController());
            object->AddComponent<Gameplay::RootMotionController>();
        }
        object->AddComponent<Gameplay::PositionableController>();
        // The scope's type is a template parameter, so the Resolve calls below need the template
        // keyword.
        auto scope = object->AddComponent<TScope>();
        pathFollower = scope->template Resolve<Gameplay::IPathFollower>();
        distance = scope->template Resolve<Gameplay::IDistanceProvider>();
        levels = scope->template Resolve<Gameplay::IGroundLevelProvider>();
        rotation = scope->template Resolve<Gameplay::IRotationProvider>();
        manager = scope->template Resolve<Gameplay::IPositionProviderManager>();
        return scope;
    }

    // Where the model puts the walker: at a distance, grounded on a storey.
    void Place(float at, std::int32_t level) {
        // The distance and storey are written first, grounding then lifts the height to that
        // storey's floor, and Actualize computes the pose from the result. Without the last call
        // the follower would keep its earlier pose until its next tick.
        distance->SetDistance(at);
        levels->SetGroundLevel(level);
        levels->SetGrounded();
        pathFollower->Actualize();
    }

    std::shared_ptr<Gameplay::IPathFollower> pathFollower;
    std::shared_ptr<Gameplay::IDistanceProvider> distance;
    std::shared_ptr<Gameplay::IGroundLevelProvider> levels;
    std::shared_ptr<Gameplay::IRotationProvider> rotation;
    std::shared_ptr<Gameplay::IPositionProviderManager> manager;
};

TEST_F(PathFollowingTest, APersonHeadingBackAtDistanceTwelveOnTheFirstStoreyFacesMinusX) {
    MakeWalker<WalkerScope>(false);
    // Set before Place, so that the pose computed there already includes the turn.
    rotation->SetRotation(true);
    Place(12.0f, 1);
    ExpectVector(pathFollower->Position(), {12.0f, StoreyHeight, 0.0f});
    // The path runs along x. A yaw of 90 faces plus x, so heading back means a yaw of 270 and
    // minus x.
    ExpectVector(pathFollower->Rotation() * Vector3::Forward(), {-1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(pathFollower->Rotation().EulerAngles().y, 270.0f, 1e-3f);
}

TEST_F(PathFollowingTest, TheMovablePresenterPlacesTheObjectEveryUpdateAndReportsEachMoveAFrameLater) {
    const auto scope = MakeWalker<WalkerScope>(false);
    struct Report {
        std::int64_t frame;
        float x;
    };
    std::vector<Report> reports;
    scope->Resolve<Gameplay::IMovablePresenter>()->MovedAlongPath().Subscribe(
        [&reports](const Gameplay::MovedAlongPathData& data) {
            // The frame number is stored with the position because the test is about when a move
            // is reported as well as where it went.
            reports.push_back({.frame = Eng::Time::Frame(), .x = data.Position.x});
            EXPECT_NEAR(data.OriginalRotation.EulerAngles().y, 90.0f, 1e-3f);
        });
    Place(10.0f, 0);
    // The scope starts: the first placement stands the object at 10, and the movable presenter is on from the
    // next update, where it finds nothing to move.
    RunFrames(1);
    for (int frame = 2; frame <= 5; ++frame) {
        // The update applies the pose computed in the frame before; the path follower's tick then computes
        // the next one from the distance set now.
        distance->SetDistance(10.0f * static_cast<float>(frame));
        RunFrames(1);
        // In frame 3 the distance is set to 30, but the object goes to 20, the pose computed in
        // frame 2.
        EXPECT_FLOAT_EQ(scope->Transform().Position().x, 10.0f * static_cast<float>(frame - 1));
    }
    // The move to 20 happens in frame 3 and is reported in frame 4, the move to 30 in frame 4 and
    // reported in frame 5. The move to 40 happens in the last frame, so its report has not come
    // yet.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].frame, 4);
    EXPECT_FLOAT_EQ(reports[0].x, 20.0f);
    EXPECT_EQ(reports[1].frame, 5);
    EXPECT_FLOAT_EQ(reports[1].x, 30.0f);
}

class RootMotionTest : public PathFollowingTest {
protected:
    void SetUp() override {
        PathFollowingTest::SetUp();
        scope = MakeWalker<RootMotionWalkerScope>(true);
        animator = scope->SceneObject().FindComponent<Anim::Animator>();
        component = scope->SceneObject().FindComponent<Gameplay::RootMotionController>();
        switcher = scope->Resolve<Gameplay::IRootMotionSwitcher>();
        wrapper = scope->Resolve<Brask::Core::Animations::IKavuAnimator<RootMotionTestState>>();
    }

    // Compares identity, not poses, since right after a handover both sources can give the same
    // position.
    bool OnRootMotion() const { return !Eng::SameObject(manager->PositionProvider(), pathFollower); }

    std::shared_ptr<RootMotionWalkerScope> scope;
    std::shared_ptr<Anim::Animator> animator;
    std::shared_ptr<Gameplay::RootMotionController> component;
    std::shared_ptr<Gameplay::IRootMotionSwitcher> switcher;
    std::shared_ptr<Brask::Core::Animations::IKavuAnimator<RootMotionTestState>> wrapper;
};

TEST_F(RootMotionTest, TheSwitchHandsThePoseOverOnceAndBackAndThePathFollowerThenFollowsTheModelAgain) {
    Place(12.0f, 0);
    switcher->EnableRootMotion(true, 0.0f);
    EXPECT_TRUE(OnRootMotion());
    EXPECT_TRUE(component->Enabled());
    EXPECT_FALSE(pathFollower->Enabled());
    // The animator receives the follower's pose, so the walk continues from 12 and not from the
    // origin.
    ExpectVector(animator->RootPosition(), {12.0f, 0.0f, 0.0f});

    // A second switch to the same provider hands nothing over.
    Place(30.0f, 0);
    switcher->EnableRootMotion(true, 0.0f);
    // The model now says 30, so a repeated handover would have moved the root there.
    ExpectVector(animator->RootPosition(), {12.0f, 0.0f, 0.0f});

    // A turn the path itself would not give, so the checks below can tell the animation's pose
    // from the model's.
    animator->SetRootRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
    wrapper->SetEnabled(true);
    RunFrames(1);  // The animation step's pose, taken by the presenter.
    const auto last = manager->PositionProvider();
    // Copied before switching back, to have the animation's last pose for comparison.
    const Vector3 rootPose = last->Position();
    // The distance was 30 after Place and is now the root's x: under root motion the animation
    // writes to the model.
    EXPECT_FLOAT_EQ(distance->Distance(), rootPose.x);

    switcher->EnableRootMotion(false, 0.0f);
    EXPECT_FALSE(OnRootMotion());
    EXPECT_FALSE(component->Enabled());
    EXPECT_TRUE(pathFollower->Enabled());
    // The follower takes over position and turn exactly as the animation left them, so the object
    // does not jump at the switch.
    ExpectVector(pathFollower->Position(), rootPose);
    EXPECT_NEAR(pathFollower->Rotation().EulerAngles().y, 45.0f, 1e-3f);
    RunFrames(1);
    // One tick later the follower computes from the model again, and the borrowed 45 degrees give
    // way to the path's 90.
    EXPECT_NEAR(pathFollower->Rotation().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(pathFollower->Position().x, distance->Distance());
}

TEST_F(RootMotionTest, AStateNoHandlerTookTurnsRootMotionOnAndAHandledOneDoesNot) {
    // The interface cannot raise the event, so the test needs the concrete type. It is a virtual
    // base, which only a dynamic cast can convert down from.
    const auto source = std::dynamic_pointer_cast<StateHandledSource>(
        scope->Resolve<Brask::Core::Animations::Handlers::IAnimatorStateHandlerProcessor>());
    // The handled state goes first, while root motion is still off, so its check shows that it did
    // not switch anything on.
    source->stateHandled.Raise(true);
    EXPECT_FALSE(OnRootMotion());
    source->stateHandled.Raise(false);
    EXPECT_TRUE(OnRootMotion());
}

TEST_F(RootMotionTest, AnImmediateCrossFadeHoldsTheDistanceDuringItsTransitionAndTheAnimationThenLeadsAgain) {
    Place(12.0f, 0);
    switcher->EnableRootMotion(true, 0.0f);
    RunFrames(1);  // The scope starts.
    wrapper->SetEnabled(true);
    // Lets the walk lead for some frames, so the fade begins from a moving walker.
    RunFrames(5);
    static_cast<void>(wrapper->CrossFade(RootMotionTestState::Stroll, true));
    RunFrames(1);
    ASSERT_TRUE(animator->IsInTransition(0));
    // Read after the first frame of the fade, because that is the position to be held until it
    // ends.
    const float held = distance->Distance();
    EXPECT_FLOAT_EQ(held, animator->RootPosition().x);
    // Starts at 1 for the fade's frame that has already run.
    int transitionFrames = 1;
    while (animator->IsInTransition(0)) {
        // Checked before each step, so the frame that ends the fade is free to move the walker on.
        EXPECT_FLOAT_EQ(distance->Distance(), held);
        RunFrames(1);
        ++transitionFrames;
    }
    // The count includes the frame in which the fade ends: 1 before the loop and 24 inside it.
    EXPECT_EQ(transitionFrames, 25);
    EXPECT_GT(distance->Distance(), held);
    EXPECT_FLOAT_EQ(distance->Distance(), animator->RootPosition().x);
    RunFrames(1);
    // One frame more shows that the model keeps following the animation after the fade.
    EXPECT_FLOAT_EQ(distance->Distance(), animator->RootPosition().x);
}

TEST_F(RootMotionTest, TheAnimationsHeightStaysAboveTheFloorAndItsDepthIsTheModels) {
    Place(12.0f, 1);
    switcher->EnableRootMotion(true, 0.0f);
    RunFrames(1);
    wrapper->SetEnabled(true);
    const Vector3 root = animator->RootPosition();
    // Puts the root at 0.5, below the storey's floor at 2.23, and off the path in depth, while x
    // is kept.
    animator->SetRootPosition({root.x, 0.5f, 7.0f});
    RunFrames(1);
    const Vector3 pose = manager->PositionProvider()->Position();
    // The height is raised to the floor, and the depth of 7 is replaced by the model's, so the
    // animation cannot sink the walker or carry it sideways.
    EXPECT_FLOAT_EQ(pose.y, StoreyHeight);
    EXPECT_FLOAT_EQ(pose.z, scope->Resolve<Gameplay::IDepthProvider>()->Depth());
    RunFrames(1);  // The movable presenter shows it.
    EXPECT_FLOAT_EQ(scope->Transform().Position().y, StoreyHeight);
    EXPECT_FLOAT_EQ(scope->Transform().Position().z, 0.0f);
}

}  // namespace
}  // namespace Kavu::Testing
