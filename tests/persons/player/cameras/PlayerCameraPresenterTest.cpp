/*
 * Checks the player's camera presenter by composing it in a dependency-injection container through
 * its own installer and watching which switches it asks of a recording camera presenter. Each
 * operation goes from the presenter to the recorder, which stores kind, direction and target and
 * hands back a task that stays open until the test settles it. The expected switches sit in a
 * table that one test walks twice, once for each running direction. The direction and the reached
 * enemy are shared state that the tests change between calls, because the presenter must read them
 * at the call and not when it is built.
 */
#include "persons/player/cameras/PlayerCameraPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/instances/IInstanceSetter.h"
#include "core/di/instances/InstanceProvider.h"
#include "core/di/instances/InstanceReaders.h"
#include "enemies/IEnemy.h"
#include "gameplay/cameras/CameraKind.h"
#include "gameplay/cameras/ICameraPresenter.h"
#include "gameplay/positioning/IMovablePresenter.h"
#include "gameplay/positioning/IPositionProviderManager.h"
#include "gameplay/positioning/IPositionablePresenter.h"
#include "gameplay/positioning/PositionableController.h"
#include "persons/CameraLookAtAndFollowController.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/cameras/PlayerGameplayCameraInstaller.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/Enum.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/fakes/FakePathFollower.h"
#include "tests/support/fakes/RecordingKinematics.h"
#include "tests/support/stubs/EnemyStub.h"

namespace Kavu::Testing {
namespace {

namespace DI = Platform::DI;
namespace Eng = Platform::Engine;
namespace Instances = Brask::Core::DI::Instances;
using Brask::Gameplay::Cameras::CameraKind;
using Brask::Gameplay::Cameras::ICameraPresenter;
using Brask::Gameplay::Items::Persons::CameraLookAtAndFollowController;
using Brask::Gameplay::Items::Persons::Enemies::IEnemy;
using Brask::Gameplay::Items::Persons::Players::IPlayerCameraPresenter;
using Brask::Gameplay::Items::Persons::Players::Cameras::PlayerGameplayCameraInstaller;

// Keeps every switch it is asked for, each settling only when the test says so. Only the transform form is the
// player's; the other two fail loudly.
class HeldCameraPresenter : public virtual ICameraPresenter<CameraKind>, public virtual Eng::Managed {
public:
    using Interfaces = DI::List<ICameraPresenter<CameraKind>>;

    // One recorded request together with the source that completes the task given to its caller.
    // References into the vector of switches last only until the next switch or clear, so a test
    // finishes with one before it makes another call.
    struct Switch {
        CameraKind kind;
        bool backwardDirection;
        std::shared_ptr<Eng::Transform> target;
        Platform::Async::CompletionSource<> settled;
    };

    Platform::Async::Task<> SetCameraAsync(CameraKind cameraKind, bool backwardDirection,
                                           std::shared_ptr<Eng::Transform> target) override {
        // The braces at the end create a fresh, unsettled source for this switch. The task is then
        // taken from the stored element, so completing the recorded source is what completes the
        // caller's task.
        switches.push_back({cameraKind, backwardDirection, std::move(target), {}});
        return switches.back().settled.GetTask();
    }
    Platform::Async::Task<> SetCameraAsync(
        CameraKind, bool, std::shared_ptr<Brask::Gameplay::Items::Persons::ICameraLookAtAndFollowTransform>) override {
        // Thrown by the call itself and not through a failed task, so a presenter that picks this
        // overload does not merely leave behind a task nobody looks at.
        throw Eng::NotImplementedError();
    }
    Platform::Async::Task<> SetCameraAsync(CameraKind) override { throw Eng::NotImplementedError(); }

    // In call order. Tests clear it before an operation so that the size tells how many switches
    // that operation made.
    std::vector<Switch> switches;
};

// The path-follower services the installer's camera-target follower subscribes to; only their events matter here.
class StillPathServices : public virtual Brask::Gameplay::IPositionablePresenter,
                          public virtual Brask::Gameplay::IPositionProviderManager,
                          public virtual Brask::Gameplay::IMovablePresenter,
                          public virtual Eng::Managed {
public:
    using Interfaces = DI::List<Brask::Gameplay::IPositionablePresenter, Brask::Gameplay::IPositionProviderManager,
                                Brask::Gameplay::IMovablePresenter>;

    // The asynchronous members throw because composing and calling the camera presenter is not
    // meant to reach them. Events, provider and the enabled flag get working answers instead.
    Platform::Async::Task<bool> TryMoveAlongPath(Eng::Vector3, Eng::Quaternion) override {
        throw Eng::NotImplementedError();
    }
    Eng::EventView<> PositionedOnPath() override { return Eng::EventView<>(positionedOnPath); }
    Platform::Async::Task<> ActualizeAsync() override { throw Eng::NotImplementedError(); }
    std::shared_ptr<Brask::Gameplay::IPositionProvider> PositionProvider() const override { return provider; }
    void SetPositionProvider(std::shared_ptr<Brask::Gameplay::IPositionProvider> value) override {
        provider = std::move(value);
    }
    Eng::EventView<const Brask::Gameplay::MovedAlongPathData&> MovedAlongPath() override {
        return Eng::EventView<const Brask::Gameplay::MovedAlongPathData&>(movedAlongPath);
    }
    Platform::Async::Task<> MoveAlongPath() override { throw Eng::NotImplementedError(); }
    bool Enabled() const override { return true; }
    // The request is dropped, so Enabled keeps answering true whatever was asked.
    void SetEnabled(bool) override {}

    // Neither event is raised in these tests; they exist so that subscribers have something to
    // attach to.
    Eng::Event<> positionedOnPath;
    Eng::Event<const Brask::Gameplay::MovedAlongPathData&> movedAlongPath;
    // Null until someone sets it, and then handed back unchanged.
    std::shared_ptr<Brask::Gameplay::IPositionProvider> provider;
};

// An enemy stub whose camera target is chosen by the test, which lets an expectation tell one dog
// from another by the transform alone.
class DogFake : public EnemyStub {
public:
    explicit DogFake(std::shared_ptr<Eng::Transform> target) : _target(std::move(target)) {}
    std::shared_ptr<Eng::Transform> CameraLookAtAndFollowTransform() const override { return _target; }

private:
    std::shared_ptr<Eng::Transform> _target;
};

// The presenter as the player's scope composes it: through its installer, over the player's camera target and
// velocity, the scene's camera presenter and the reached-enemy slot.
class PlayerCameraPresenterTest : public EngineFixture {
protected:
    // Builds the scene objects first, then registers the fakes, runs the installer and resolves.
    // The order matters because the installer needs the player's transform and has to add its
    // registrations before the container is built.
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Engine().CreateScene("Level");
        const auto player = scene->CreateChild("Player");
        player->AddComponent<Brask::Gameplay::PositionableController>();
        const auto target = player->AddComponent<CameraLookAtAndFollowController>();
        // Taken from the same controller that is registered below, so tests can compare targets by
        // identity and not by position.
        playerTarget = target->CameraLookAtAndFollowTransform();

        DI::ContainerBuilder builder;
        builder.RegisterInstance(velocity).AsInterfaces();
        builder.RegisterInstance(target).AsInterfaces();
        builder.RegisterInstance(cameras).AsInterfaces();
        builder.RegisterInstance(pathServices).AsInterfaces();
        builder.RegisterInstance(pathFollower).AsInterfaces();
        // A singleton, so the setter resolved below and the lookup used by the presenter share one
        // slot. With an instance for each resolve, a dog set by the test would never be seen by
        // the presenter.
        builder.Register<Instances::InstanceProvider<IEnemy>>(DI::Lifetime::Singleton).AsInterfaces();
        builder.RegisterValue<Instances::ReachedFunc<IEnemy>>(
            &Instances::InstanceReaders<IEnemy, IEnemy>::MakeReachedFunc);
        // The installer is a temporary: its work is the registrations it leaves in the builder.
        PlayerGameplayCameraInstaller(
            Brask::Core::DI::Installers::KavuInstallerParameters(builder, player->Transform()))
            .Register();
        container = builder.Build();
        presenter = container->Resolve<IPlayerCameraPresenter>();
        enemySlot = container->Resolve<Instances::IInstanceSetter<IEnemy>>();
    }
    // The container goes first, while the engine and the scene that its objects were composed over
    // still exist.
    void TearDown() override {
        container->Dispose();
        EngineFixture::TearDown();
    }

    // Puts a new dog in the slot, replacing whichever enemy was there. Its camera target is the
    // transform of its own scene object, so two dogs never share a target.
    std::shared_ptr<DogFake> ReachDog(const std::string& name) {
        auto dog = std::make_shared<DogFake>(scene->CreateChild(name)->TransformPtr());
        enemySlot->SetReached(dog);
        return dog;
    }

    std::shared_ptr<Eng::Scene> scene;
    std::shared_ptr<Eng::Transform> playerTarget;
    // The fakes are created with the fixture, before SetUp registers them, and stay reachable here
    // so that a test can steer or inspect what the presenter uses.
    std::shared_ptr<RecordingVelocityProvider> velocity = std::make_shared<RecordingVelocityProvider>();
    std::shared_ptr<HeldCameraPresenter> cameras = std::make_shared<HeldCameraPresenter>();
    std::shared_ptr<StillPathServices> pathServices = std::make_shared<StillPathServices>();
    std::shared_ptr<FakePathFollower> pathFollower = std::make_shared<FakePathFollower>();
    std::shared_ptr<DI::Container> container;
    std::shared_ptr<IPlayerCameraPresenter> presenter;
    // The writing side of the reached-enemy slot. Setting null empties it.
    std::shared_ptr<Instances::IInstanceSetter<IEnemy>> enemySlot;
};

// One row of expectations. The defaults describe the common case: the player's own direction, the
// player's target and no task handed back, so a row spells out only where it differs.
struct CameraCase {
    const char* operation;
    // Returns the settling when the operation hands it back.
    std::optional<Platform::Async::Task<>> (*call)(IPlayerCameraPresenter&);
    CameraKind kind;
    // Empty: the player's direction at the call.
    std::optional<bool> backward = std::nullopt;
    // False means the switch must aim at the player's target even though an enemy is reached.
    bool atReachedEnemy = false;
    bool returned = false;
};

// Turns a member operation into a plain function that fits the row's pointer. The parameter type
// also picks the overload: for SetRunCamera it can match only the form without arguments, which is
// why the form taking a bool needs lambdas.
template <void (IPlayerCameraPresenter::*Operation)()>
std::optional<Platform::Async::Task<>> Dropped(IPlayerCameraPresenter& presenter) {
    (presenter.*Operation)();
    return std::nullopt;
}
template <Platform::Async::Task<> (IPlayerCameraPresenter::*Operation)()>
std::optional<Platform::Async::Task<>> Returned(IPlayerCameraPresenter& presenter) {
    return (presenter.*Operation)();
}

using P = IPlayerCameraPresenter;
// A row without a direction is expected to follow the player: SetWallCamera must give false in the
// forward pass and true in the backward pass. A row with one is fixed: SetFightCameraAsync must
// give false in both.
const CameraCase cameraCases[] = {
    {.operation = "SetBrokenElectricFenceCamera",
     .call = &Dropped<&P::SetBrokenElectricFenceCamera>,
     .kind = CameraKind::BrokenElectricFence},
    {.operation = "SetDownhillCamera", .call = &Dropped<&P::SetDownhillCamera>, .kind = CameraKind::Downhill},
    {.operation = "SetKillNearDownhillCamera",
     .call = &Dropped<&P::SetKillNearDownhillCamera>,
     .kind = CameraKind::KillNearDownhill},
    {.operation = "SetWallCamera", .call = &Dropped<&P::SetWallCamera>, .kind = CameraKind::Wall},
    {.operation = "SetKillNearWallCamera",
     .call = &Dropped<&P::SetKillNearWallCamera>,
     .kind = CameraKind::KillNearWall},
    {.operation = "SetChasmCamera", .call = &Dropped<&P::SetChasmCamera>, .kind = CameraKind::Chasm},
    {.operation = "SetRunCamera(true)",
     .call = [](P& p) -> std::optional<Platform::Async::Task<>> {
         p.SetRunCamera(true);
         return std::nullopt;
     },
     .kind = CameraKind::Run,
     .backward = true},
    {.operation = "SetRunCamera(false)",
     .call = [](P& p) -> std::optional<Platform::Async::Task<>> {
         p.SetRunCamera(false);
         return std::nullopt;
     },
     .kind = CameraKind::Run,
     .backward = false},
    {.operation = "SetDodgeRunCamera", .call = &Dropped<&P::SetDodgeRunCamera>, .kind = CameraKind::DodgeRun},
    {.operation = "SetRunCamera()", .call = &Dropped<&P::SetRunCamera>, .kind = CameraKind::Run},
    {.operation = "SetStandUpCamera", .call = &Dropped<&P::SetStandUpCamera>, .kind = CameraKind::Intro},
    {.operation = "SetFightCameraAsync",
     .call = &Returned<&P::SetFightCameraAsync>,
     .kind = CameraKind::Fight,
     .backward = false,
     .returned = true},
    {.operation = "SetFightTutorialCameraAsync",
     .call = &Returned<&P::SetFightTutorialCameraAsync>,
     .kind = CameraKind::FightTutorial,
     .backward = false,
     .returned = true},
    {.operation = "SetFightPendulumCamera",
     .call = &Dropped<&P::SetFightPendulumCamera>,
     .kind = CameraKind::FightPendulum},
    {.operation = "SetEnemyBehindCamera",
     .call = &Dropped<&P::SetEnemyBehindCamera>,
     .kind = CameraKind::EnemyBehind,
     .backward = false},
    {.operation = "SetScorpionBossCamera",
     .call = &Dropped<&P::SetScorpionBossCamera>,
     .kind = CameraKind::TopOfBuilding},
    {.operation = "SetEnemyCamera", .call = &Dropped<&P::SetEnemyCamera>, .kind = CameraKind::Enemy},
    {.operation = "SetPlayerFpvCamera", .call = &Dropped<&P::SetPlayerFpvCamera>, .kind = CameraKind::PlayerFpv},
    {.operation = "SetDogIntroCameraAsync",
     .call = &Returned<&P::SetDogIntroCameraAsync>,
     .kind = CameraKind::Dog,
     .backward = false,
     .atReachedEnemy = true,
     .returned = true},
    {.operation = "SetDogDistantCamera",
     .call = &Dropped<&P::SetDogDistantCamera>,
     .kind = CameraKind::DogDistant,
     .backward = false,
     .atReachedEnemy = true},
    {.operation = "SetCenterCamera",
     .call = &Dropped<&P::SetCenterCamera>,
     .kind = CameraKind::Center,
     .backward = false},
};

// Runs the whole table once running forward and once running backward on the same presenter, so a
// direction remembered from an earlier call would show up as a mismatch in the second pass.
TEST_F(PlayerCameraPresenterTest, EachOperationSwitchesItsPresetInItsDirectionAtItsTarget) {
    // The dog is reached before any row runs. The dog rows need it, and the other rows then prove
    // that they keep to the player's target while an enemy is available.
    const auto dog = ReachDog("Dog");
    for (const bool playerBackward : {false, true}) {
        velocity->backwardDirection = playerBackward;
        for (const auto& row : cameraCases) {
            SCOPED_TRACE(std::string(row.operation) + (playerBackward ? " running backward" : " running forward"));
            cameras->switches.clear();
            const auto settling = row.call(*presenter);

            // Must stop the test on failure, since the next line takes the first element.
            ASSERT_EQ(cameras->switches.size(), 1u);
            auto& made = cameras->switches.front();
            // Compared as names so that a failure prints the presets and not bare numbers.
            EXPECT_EQ(Platform::Text::EnumName(made.kind), Platform::Text::EnumName(row.kind));
            EXPECT_EQ(made.backwardDirection, row.backward.value_or(playerBackward));
            // One branch yields a temporary and the other names a member, so the conditional makes
            // a new pointer, and the const reference keeps it alive to the end of the block.
            const auto& expectedTarget = row.atReachedEnemy ? dog->CameraLookAtAndFollowTransform() : playerTarget;
            EXPECT_EQ(made.target, expectedTarget);

            ASSERT_EQ(settling.has_value(), row.returned);
            if (settling) {
                EXPECT_FALSE(settling->IsCompleted()) << "the caller waits for the view to settle";
                // No frame runs between settling and the check, so completion has to reach the
                // caller's task at once.
                made.settled.TrySetResult();
                EXPECT_TRUE(settling->IsCompleted());
            } else {
                // Nobody waits here, but the switch is still settled so that no row leaves pending
                // work to the next one.
                made.settled.TrySetResult();
            }
        }
    }
}

// Uses one presenter for failure and success alike, so the test also shows that a failed call does
// not spoil the next.
TEST_F(PlayerCameraPresenterTest, TheDogCamerasAimAtTheEnemyReachedAtTheCallAndFailBeforeAnySwitchWithoutOne) {
    struct DogCase {
        const char* operation;
        void (*call)(P&);
    };
    for (const auto& row : {
             // The returned task is let go, as this test looks only at the call and the recorded
             // switch.
             DogCase{"SetDogIntroCameraAsync", [](P& p) { p.SetDogIntroCameraAsync().Forget(); }},
             DogCase{"SetDogDistantCamera", [](P& p) { p.SetDogDistantCamera(); }},
         }) {
        SCOPED_TRACE(row.operation);
        // Needed for the second row above all: the first one ends with SecondDog still in the
        // slot.
        enemySlot->SetReached(nullptr);
        cameras->switches.clear();
        ExpectKavuException([&] { row.call(*presenter); }, "Reached instance is not set", {"Origin", "Type"});
        EXPECT_TRUE(cameras->switches.empty());

        // Two dogs are reached in turn so that only a lookup made at the call finds the second. A
        // presenter that kept the first enemy it saw would aim at FirstDog.
        ReachDog("FirstDog");
        const auto second = ReachDog("SecondDog");
        row.call(*presenter);
        // The list was not cleared after the failed call, so a size of one also confirms that the
        // failure recorded nothing.
        ASSERT_EQ(cameras->switches.size(), 1u);
        EXPECT_EQ(cameras->switches.front().target, second->CameraLookAtAndFollowTransform());
    }
}

}  // namespace
}  // namespace Kavu::Testing
