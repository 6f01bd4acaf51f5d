/*
 * Builds one hobo from recording stubs and a few real parts, then checks what it forwards and in
 * what order. The fixture puts a score provider into a container slot and hands the hobo a
 * function resolved from that container, so the award lands on a score the tests can read. Calls
 * on the animator, its sound and the destroy part become entries in the engine's log, which the
 * tests compare with what they expect. The core factory keeps its own list instead, filled while
 * the hobo is being constructed.
 */
#include "enemies/hobos/path_items/Hobo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/scores/ScoreProvider.h"
#include "core/di/instances/IInstanceSetter.h"
#include "enemies/DeniableDestroyChaser.h"
#include "enemies/hobos/characters/HoboCharacters.h"
#include "persons/health/balances/ScoreBalance.h"
#include "tests/enemies/hobos/HoboRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/RecordingSounds.h"
#include "tests/support/stubs/EnemyStub.h"
#include "timing/pendulum/providers/hobos/CounterattackFightingPendulumKindProvider.h"

namespace Kavu::Testing::Enemies::Hobos {
namespace {

namespace DI = Platform::DI;
namespace PathItems = Persons::Enemies::Hobos::PathItems;
namespace Characters = Persons::Enemies::Hobos::Characters;
namespace Bars = Brask::Gameplay::Timings::Pendulum::Providers::Hobos;
using Brask::Gameplay::Items::ItemKind;
using Brask::Gameplay::Timings::Pendulum::PendulumKind;
using Brask::Gameplay::Timings::Pendulum::Timings::Timing;

// The enemy core a hobo forwards to; records the kind it was made for.
class RecordingEnemyCores : public virtual Persons::Enemies::IEnemyPathItemImplFactory {
public:
    // The parameters are ignored and each call returns a new stub, so the hobo gets a core
    // whatever it was spawned with.
    std::shared_ptr<Persons::Enemies::IEnemy> Create(
        const Brask::Gameplay::Spawning::PathItems::Factories::Enemies::EnemyParameters&, ItemKind itemKind) override {
        kinds.push_back(itemKind);
        return std::make_shared<EnemyStub>();
    }
    std::vector<ItemKind> kinds;
};

class RecordingSlowAnimator : public RecordingAnimator<HoboState> {
public:
    void SlowMotion(std::int32_t percentage) override {
        Record("Animator", "SlowMotion", {{"percentage", std::to_string(percentage)}});
    }
    void FinishSlowMotion() override { Record("Animator", "FinishSlowMotion"); }
};

// Stands at the end of the destroy chain: DestroyOnlyChaser hands it to DeniableDestroyChaser, so
// an entry from it means that a destroy request got past the denial.
class RecordingDestroyPart : public virtual Brask::Gameplay::Spawning::PathItems::Destroy::ICanBeDestroyedImpl {
public:
    void Destroy() override { Record("DestroyPart", "Destroy"); }
    // Destroy only records and does not raise this event, so a subscriber hears nothing from it.
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(_destroyed); }

private:
    Platform::Engine::Event<> _destroyed;
};

// Only its destruction is reached here.
class DestroyOnlyChaser : public Persons::Enemies::DeniableDestroyChaser,
                          public virtual Persons::Enemies::Hobos::Chasers::IHoboChaserImpl {
public:
    DestroyOnlyChaser() : DeniableDestroyChaser(std::make_shared<RecordingDestroyPart>()) {}
    // These bodies hold no co_await, so they are plain functions: the error is thrown at the call
    // itself and not stored in the returned task.
    Async::Task<> KillPlayerNearChasmAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillPlayerNearDownhillAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillNearPropAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillNearWallAsync() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> KillNearHoboAsync() override { throw Platform::Engine::NotImplementedError(); }
};

// A Predator on the easy bar, with the run's score in its scene's slot.
class HoboTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DI::ContainerBuilder builder;
        // The slot is only declared here; the score goes in after Build, through the setter, and
        // before a test can ask the hobo for its award.
        RegisterSlot<Brask::Application::Scores::IScoreProvider>(builder);
        container = builder.Build();
        container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<Brask::Application::Scores::IScoreProvider>>()
            ->Set(score);
        // The bar kind given here is the one the first test expects PendulumKind() to report back.
        const Brask::Gameplay::Spawning::PathItems::Factories::Enemies::EnemyParameters parameters(
            30.0F, 0, false, 1, PendulumKind::Bad40Normal80Perfect1000);
        // The positioner and the fight part stay null, so a new test that reaches either must
        // supply it first. The bar provider is the real easy one wrapped around the real
        // counterattack one.
        hobo = std::make_shared<PathItems::Hobo>(
            parameters, cores,
            PathItems::HoboParts{
                .positioner = nullptr,
                .hoboChaser = std::make_shared<DestroyOnlyChaser>(),
                .canFightImpl = nullptr,
                .animator = std::make_shared<RecordingSlowAnimator>(),
                .fightingPendulumKindProviderImpl = std::make_shared<Bars::EasyHoboFightingPendulumKindProvider>(
                    std::make_shared<Bars::CounterattackFightingPendulumKindProvider>()),
                .awardImpl = std::make_shared<Characters::HoboAward<Characters::PredatorCharacter>>(
                    std::make_shared<Persons::Balances::ScoreBalance>()),
                .scoreProviderFunc = container->ResolveValue<DI::Func<Brask::Application::Scores::IScoreProvider>>(),
                .animationSoundController = std::make_shared<RecordingAnimationSoundController>()});
    }
    // The container is disposed before the base fixture is torn down, the reverse of the order in
    // SetUp.
    void TearDown() override {
        container->Dispose();
        EngineFixture::TearDown();
    }

    RecordingEnemyCores cores;
    // Starts at zero, so the score read after one award is that award alone.
    std::shared_ptr<Brask::Application::Scores::ScoreProvider> score =
        std::make_shared<Brask::Application::Scores::ScoreProvider>(0);
    std::shared_ptr<DI::Container> container;
    std::shared_ptr<PathItems::Hobo> hobo;
};

TEST_F(HoboTest, AHoboIsAHoboItemWhoseAwardOnlyItsFinishingKillPaysAndWhoseBarsAreItsCharactersAndItsSetups) {
    // No method of the hobo has been called yet: the one entry comes from its construction in
    // SetUp, and a second Create would lengthen the list and fail the check.
    EXPECT_EQ(cores.kinds, std::vector<ItemKind>{ItemKind::Hobo});
    EXPECT_EQ(hobo->PendulumKind(), PendulumKind::Bad40Normal80Perfect1000);
    hobo->ShowScoreAward();
    EXPECT_EQ(score->Score(), 5000);
    // A single Perfect gives the easy bar. Normal, Perfect, Perfect ends in two Perfects and gives
    // ExtremeFast, in spite of the Normal in front. Perfect, Normal ends on a Normal and gives the
    // easy bar again.
    EXPECT_EQ(hobo->IssueNext({Timing::Perfect}), PendulumKind::EasyHoboFighting);
    EXPECT_EQ(hobo->IssueNext({Timing::Normal, Timing::Perfect, Timing::Perfect}), PendulumKind::ExtremeFast);
    EXPECT_EQ(hobo->IssueNext({Timing::Perfect, Timing::Normal}), PendulumKind::EasyHoboFighting);
}

TEST_F(HoboTest, SlowMotionSilencesTheHoboBeforeSlowingItAndItsEndLeavesTheSoundOff) {
    hobo->SlowMotion(30);
    hobo->FinishSlowMotion();
    ExpectSequence({{.channel = "animator", .subject = "AnimationSound", .verb = "Stop", .fields = {}},
                    {.channel = "animator", .subject = "Animator", .verb = "SlowMotion", .fields = {{"percentage", "30"}}},
                    {.channel = "animator", .subject = "Animator", .verb = "FinishSlowMotion", .fields = {}}});
    // Two calls but one Stop: ending the slow motion must not stop the sound a second time.
    EXPECT_EQ(Engine().Events().Find({.channel = "animator", .subject = "AnimationSound", .verb = "Stop", .fields = {}}).size(),
              1U);
}

TEST_F(HoboTest, AHoboIsDestroyedThroughItsChaserSoAnIssuedOneStays) {
    const Platform::Engine::LogQuery destroyed{.channel = "animator", .subject = "DestroyPart", .verb = "Destroy", .fields = {}};
    // The denial has to come first, so that Destroy meets it in the chaser and the destroy part
    // logs nothing.
    hobo->DenyDestroy();
    hobo->Destroy();
    ExpectNotLogged(destroyed);
}

}  // namespace
}  // namespace Kavu::Testing::Enemies::Hobos
