/*
 * Drives the player's reaction to the giant boss, and the kill that finishes it, on a simulated
 * clock, and compares what happened with expected lines of the form "milliseconds source operation
 * arguments". The doubles write into one shared event log, so a test checks the order and the
 * timing across all of them at once. The fixture puts the doubles into the container, a test sets
 * up the giant and the tap, runs the handler or the kill, and reads the log from a mark taken
 * beforehand. Expected lists are built from shared prefixes, so a changed delay early in a prefix
 * shifts the later lines in several tests. Tasks that a double leaves open are cancelled at
 * teardown.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/IKavuAnimator.h"
#include "gameplay/cameras/IGameplayCameraPresenter.h"
#include "gameplay/scene/ui/the_end/ITheEndPresenter.h"
#include "gameplay/spawning/deactivation/ChaserProvider.h"
#include "persons/player/weapons/ISawController.h"
#include "platform/engine/Errors.h"
#include "reactions/reached/kinds/enemies/killings/IFightingKillingFactory.h"
#include "scenes/hospital_street/persons/giants/IGiant.h"
#include "scenes/hospital_street/persons/girls/chasers/IGirlChaser.h"
#include "tests/reactions/rig/ReactionRig.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
namespace Async = Kavu::Platform::Async;
namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
namespace Brask = Kavu::Brask;
namespace ByKey = Brask::Generated::Factories::ByKey;
namespace Scenarios = Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios;
using Bar = Kavu::Brask::Gameplay::Timings::Pendulum::PendulumKind;
using GirlChaser = Brask::HospitalStreet::Persons::Girls::Chasers::IGirlChaser;
using Rig::ItemKind;
using Rig::PlayerState;
using Rig::Timing;

// The giant as the player's reaction and exchange read it: its own loop's pass writes `Enemy
// AwaitNextItemPassedAsync` and never ends; what no reaction of the player uses throws.
class RigGiant : public virtual Brask::HospitalStreet::Persons::Giants::IGiant, public Rig::RigEnemy {
public:
    RigGiant(std::shared_ptr<Rig::RigClock> clock, float distance)
        : RigEnemy(std::move(clock), ItemKind::GiantBoss, distance) {}

    // Hands out the task of a source that nothing here completes with an award, so whatever awaits
    // it stays suspended until Abandon cancels it. That is why the expected lists hold the call's
    // line but no matching Done line.
    Async::Task<std::shared_ptr<Brask::Application::Scores::IAward>> AwaitNextItemPassedAsync() override {
        Rig::Write("Enemy", "AwaitNextItemPassedAsync");
        return _passed.GetTask();
    }
    Async::Task<> StartTurnAnimationAsync() override { throw Eng::NotImplementedError(); }
    Async::Task<> PlayAsync() override { throw Eng::NotImplementedError(); }
    // This value comes back as text in the ShownBar line of GiantReached, so the two must change
    // together.
    Bar PendulumKind() const override { return Bar::Bad60Perfect1000; }
    Async::Task<> GoToFightingAsync(float) override { throw Eng::NotImplementedError(); }
    Async::Task<> GoToFightingAsync(std::shared_ptr<const Brask::Gameplay::IHasDistanceAndDirection>) override {
        throw Eng::NotImplementedError();
    }
    Async::Task<> GoToFightingAsync() override { throw Eng::NotImplementedError(); }
    Async::Task<> FinishFightingAsync() override { throw Eng::NotImplementedError(); }
    Brask::Gameplay::Timings::Pendulum::PendulumKind IssueNext(
        const std::vector<Brask::Gameplay::Timings::Pendulum::Timings::Timing>&) override {
        throw Eng::NotImplementedError();
    }

    // Releases whoever still awaits the passing. The Try form makes a second call harmless, which
    // matters because the last row of the perfect tap test abandons its giant and TearDown then
    // abandons the same one again.
    void Abandon() { _passed.TrySetCanceled(); }

private:
    Async::CompletionSource<std::shared_ptr<Brask::Application::Scores::IAward>> _passed;
};

// The fight against the giant: `Fight FightAsync` at the call, `Fight Ended` after `ms`, with `outcome`.
class GiantFights : public virtual Brask::Gameplay::Items::Persons::Fightings::IFightingFactory,
                    public virtual Eng::Managed {
public:
    explicit GiantFights(std::shared_ptr<Rig::RigClock> clock) : _clock(std::move(clock)) {}

    // Length of the fight on the rig's clock: begun at 640 ms, it ends at 1640 ms in the perfect
    // tap test.
    std::int64_t ms = 1000;
    Scenarios::Outcome outcome = Scenarios::Outcome::PlayerWin;
    // Keeps the provider given to the latest fight, so that a test can check that the giant itself
    // supplies the bars.
    std::shared_ptr<Brask::Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProvider> provider;

    // Logs the call and keeps the provider before the first suspension, so both can be seen while
    // the fight still runs. The outcome is read only after the wait, so the value that counts is
    // the one set when the fight ends, not when it starts.
    Async::Task<Scenarios::Outcome> FightAsync(
        std::shared_ptr<Brask::Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProvider> bars) override {
        Rig::Write("Fight", "FightAsync");
        provider = std::move(bars);
        const auto ended = _clock->After(ms, "Fight", "Ended");
        co_await ended;
        co_return outcome;
    }

private:
    std::shared_ptr<Rig::RigClock> _clock;
};

// The closing sequence: `TheEnd ShowAsync`; it runs until the test ends it.
class RecordingTheEnd : public virtual Brask::Gameplay::UI::TheEnd::ITheEndPresenter, public virtual Eng::Managed {
public:
    // Returns the task of the one public source, so the sequence stays open until a test or
    // TearDown settles it. Repeated calls share that task, and once it is settled a later call
    // would get an already finished one.
    Async::Task<> ShowAsync() override {
        Rig::Write("TheEnd", "ShowAsync");
        return shown.GetTask();
    }
    Async::CompletionSource<> shown;
};

// The player's animator wrapper: `Animator SetEnabled enabled=`, and `Animator CrossFade state=` whose state starts
// after `startMs` (`Animator Started state=`).
class RigPlayerAnimator : public virtual Brask::Core::Animations::IKavuAnimator<PlayerState>, public virtual Eng::Managed {
public:
    explicit RigPlayerAnimator(std::shared_ptr<Rig::RigClock> clock) : _clock(std::move(clock)) {}

    // Delay between a cross-fade and the start of its state: asked for at 390 ms, the praying
    // state starts at 490 ms in GiantKilled.
    std::int64_t startMs = 100;

    // Writes the request first and then schedules the start, so the CrossFade line precedes the
    // Started line even with a delay of zero. The start is scheduled during the call and not when
    // the caller asks for Started, so the delay counts from the cross-fade itself.
    std::shared_ptr<Brask::Core::Animations::IAnimatorStateTasks<PlayerState>> CrossFade(PlayerState state,
                                                                                          bool immediate) override {
        const auto name = Kavu::Platform::Text::EnumName(state);
        Rig::Write("Animator", "CrossFade", {{"state", name}, {"immediate", Rig::Text(immediate)}});
        return std::make_shared<Tasks>(state, _clock->After(startMs, "Animator", "Started", {{"state", name}}));
    }
    std::shared_ptr<Brask::Core::Animations::IAnimatorStateTasks<PlayerState>> Play(PlayerState) override {
        throw Eng::NotImplementedError();
    }
    void EnableMirror(bool) override { throw Eng::NotImplementedError(); }
    void SetParameter(Brask::Generated::Enums::Animators::Parameters::AnimatorParameter) override {
        throw Eng::NotImplementedError();
    }
    bool Enabled() const override { return _enabled; }
    // The line is written on each call, even when the value does not change, so a redundant switch
    // would show up as an extra line in the expected lists.
    void SetEnabled(bool value) override {
        Rig::Write("Animator", "SetEnabled", {{"enabled", Rig::Text(value)}});
        _enabled = value;
    }
    void SlowMotion(std::int32_t) override { throw Eng::NotImplementedError(); }
    void FinishSlowMotion() override { throw Eng::NotImplementedError(); }

private:
    // Carries the state and its start task back to the caller. Finished throws, so a reaction that
    // began to wait for the end of a state would fail visibly instead of hanging the test.
    struct Tasks : public Brask::Core::Animations::IAnimatorStateTasks<PlayerState> {
        // In each initialiser the name outside the parentheses is the member and the one inside is
        // the parameter, so the equal names do not clash.
        Tasks(PlayerState state, Async::Task<> started) : state(state), started(std::move(started)) {}
        Async::Task<> Started() const override { return started; }
        Async::Task<> Finished() const override { throw Eng::NotImplementedError(); }
        PlayerState State() const override { return state; }
        PlayerState state;
        Async::Task<> started;
    };

    std::shared_ptr<Rig::RigClock> _clock;
    bool _enabled = true;
};

// `Saw Disarm`; `GameplayCamera <operation>`, the run camera's switch ending at once.
class RigSawAndCameras : public virtual Brask::Gameplay::Items::Persons::Players::Weapons::ISawController,
                         public virtual Brask::Gameplay::Cameras::IGameplayCameraPresenter,
                         public virtual Eng::Managed {
public:
    void Disarm() override { Rig::Write("Saw", "Disarm"); }
    // The task is already complete on return, so the cross-fade that follows in the kill carries
    // the same 390 ms stamp as this switch.
    Async::Task<> SetRunCameraAsync() override {
        Rig::Write("GameplayCamera", "SetRunCameraAsync");
        return Async::CompletedTask();
    }
    void SetRunDistantCamera() override { Rig::Write("GameplayCamera", "SetRunDistantCamera"); }
    Async::Task<> SetIntroCameraAsync() override { throw Eng::NotImplementedError(); }
    Async::Task<> SetCameraAsync(Brask::Gameplay::Cameras::CameraKind,
                                 std::shared_ptr<Brask::Gameplay::Items::Persons::ICameraLookAtAndFollowTransform>)
        override {
        throw Eng::NotImplementedError();
    }
};

// The girl coming to the player: `GirlChaser ComeToPlayerAsync`, done after `ms`.
class RigGirlChaser : public virtual GirlChaser, public Rig::RigChaserBase {
public:
    explicit RigGirlChaser(std::shared_ptr<Rig::RigClock> clock) : RigChaserBase(std::move(clock), "GirlChaser") {}

    // The arrival is what holds back the distant camera: the call at 490 ms is done at 790 ms, and
    // the camera's line has that same stamp.
    Async::Task<> ComeToPlayerAsync() override { return Act("ComeToPlayerAsync"); }
};

// The player's reaction to the giant and its finishing kill, through the real timing handler and player actions,
// with the scene's end screen, the player's animator wrapper, saw and cameras, and the scene's girl chaser slot.
class GiantBossReactionsTest : public Rig::ReactionFixture {
protected:
    // The fights and the animator need the rig's clock, so they are made here and not in member
    // initialisers, and before Build, whose registrations read both pointers. The end screen and
    // the saw with the cameras need no clock and exist from construction.
    void BuildRig() override {
        fights = std::make_shared<GiantFights>(rig->clock);
        animator = std::make_shared<RigPlayerAnimator>(rig->clock);
        rig->Build([this](DI::ContainerBuilder& builder) {
            builder.RegisterInstance(fights).As<Brask::Gameplay::Items::Persons::Fightings::IFightingFactory>();
            builder.RegisterInstance(theEnd).As<Brask::Gameplay::UI::TheEnd::ITheEndPresenter>();
            builder.RegisterInstance(animator)
                .As<Brask::Core::Animations::IKavuAnimator<>, Brask::Core::Animations::IKavuAnimator<PlayerState>>();
            builder.RegisterInstance(sawAndCameras)
                .As<Brask::Gameplay::Items::Persons::Players::Weapons::ISawController,
                    Brask::Gameplay::Cameras::IGameplayCameraPresenter>();
            // It has to be a singleton: the kill test resolves the provider to hand in the girl,
            // and the kill must later find her in that same instance. With an instance per resolve
            // the kill would see an empty slot.
            builder.Register<Brask::Gameplay::Spawning::Deactivation::ChaserProvider<GirlChaser>>(
                       DI::Lifetime::Singleton)
                .AsInterfaces();
        });
    }
    // Cancels the open tasks before the base tears the rig down. The giant is null in tests that
    // do not make one, such as the kill tests, hence the check. The end screen's source always
    // exists, and cancelling it has no effect if a test has already failed it.
    void TearDown() override {
        if (giant) {
            giant->Abandon();
        }
        theEnd->shown.TrySetCanceled();
        Rig::ReactionFixture::TearDown();
    }

    // The giant 14 ahead, reached at once: gap 12 at 80 ms, the tap 100 ms after its bar.
    std::vector<std::string> Meet(Timing timing) {
        // The distance is absolute, so this relies on the player still standing at zero, as in a
        // fresh fixture. The gap closes by a quarter unit per 10 ms frame: from 14 to 12 is 2
        // units, 8 frames, hence the bar at 80 ms and the tap at 180 ms.
        giant = std::make_shared<RigGiant>(rig->clock, 14.0F);
        rig->reached = giant;
        rig->input->taps = {{.timing = timing, .afterMs = 100}};
        // Taken before the handler runs, so the result holds this encounter's lines up to the
        // handler's end and nothing that the clock brings later.
        const auto mark = Engine().Events().Mark();
        Handle(giant, 20000);
        return Rig::Lines(mark);
    }

    std::shared_ptr<GiantFights> fights;
    std::shared_ptr<RecordingTheEnd> theEnd = std::make_shared<RecordingTheEnd>();
    std::shared_ptr<RigPlayerAnimator> animator;
    std::shared_ptr<RigSawAndCameras> sawAndCameras = std::make_shared<RigSawAndCameras>();
    std::shared_ptr<RigGiant> giant;
};

// Up to the tap: the giant's own loop started, the fight camera at once (the giant is reached within 14, inside
// the camera's 15), the bar only at gap 12, with nothing slowed beside it.
std::vector<std::string> GiantReached(const char* timing) {
    // Only the timing's name varies, because the steps before the tap cannot depend on how it
    // turns out. A new step before the tap belongs here, and one after it in the list of the test
    // concerned.
    return {
        "0 Router SetCurrentState state=RivalSet",
        "0 Enemy AwaitNextItemPassedAsync",
        "0 Camera SetFightCameraAsync",
        "80 Input ShownBar pendulum=Bad60Perfect1000 presenters=0",
        std::string("180 Input Tapped timing=") + timing,
    };
}

// A Perfect tap's strike in passing, up to the end of the taunt.
std::vector<std::string> GiantStruck() {
    // Offsets add up from the tap at 180 ms: the run starts 10 ms later, the strike is in reach 50
    // ms after that at 240, hits at 340 and finishes at 540, and the taunt takes 100 ms more. The
    // hit reaction, 400 ms after the attack, ends at 640 as well, so the order of the last lines
    // matters.
    return Rig::Joined(GiantReached("Perfect"), {
                                                    "180 Animation Run immediate=false",
                                                    "190 Animation RunStarted",
                                                    "190 Attacks Create set=AttackRivalSet",
                                                    "190 Attacks AwaitGapAsync",
                                                    "240 Attacks InReach",
                                                    "240 Enemy RunnerFailAsync",
                                                    "240 Attacks Attack damage=own",
                                                    "340 Attacks Hit",
                                                    "540 Attacks Finished",
                                                    "540 States AwaitFinish state=AttackRivalSetTaunt",
                                                    "640 Attacks HitReactFinished",
                                                    "640 States Finished state=AttackRivalSetTaunt",
                                                });
}

TEST_F(GiantBossReactionsTest, ABadTapEndsTheEncounterWithTheGiantsAttackAndNoFight) {
    auto lines = Meet(Timing::Bad);
    // Runs well past the handler's end, so that the trailing animation lines arrive and a fight
    // begun by mistake would be logged.
    RunFor(5000);
    // Reads the whole log and not the lines from Meet, since the run ends at 680 ms and the fail
    // at 860 ms, both after the reaction itself is over at 560 ms.
    EXPECT_EQ(Rig::Lines(0), Rig::Joined(GiantReached("Bad"), {
                                                                  "180 Animation Run immediate=false",
                                                                  "190 Animation RunStarted",
                                                                  "360 Animation Fail immediate=false",
                                                                  "360 Enemy RunnerAttackAsync",
                                                                  "370 Animation FailStarted",
                                                                  "560 Enemy RunnerAttackAsyncDone",
                                                                  "680 Animation RunFinished",
                                                                  "860 Animation FailFinished",
                                                              }));
    // The reaction ends with the exchange.
    EXPECT_EQ(lines.back(), "560 Enemy RunnerAttackAsyncDone");
}

TEST_F(GiantBossReactionsTest, APerfectTapFightsTheGiantWhateverTheExchangeAndOnlyAWonFightEndsTheStory) {
    struct Case {
        const char* name;
        bool giantDiesInPassing;
        Scenarios::Outcome fight;
        // Lines expected after the fight has ended. They come at 4640 ms, 3000 ms after the end at
        // 1640, and the list is empty when the player loses.
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {.name = "won",
         .giantDiesInPassing = false,
         .fight = Scenarios::Outcome::PlayerWin,
         .after = {"4640 TheEnd ShowAsync", "4640 Animator SetEnabled enabled=false"}},
        {.name = "struck dead in passing, then won",
         .giantDiesInPassing = true,
         .fight = Scenarios::Outcome::PlayerWin,
         .after = {"4640 TheEnd ShowAsync", "4640 Animator SetEnabled enabled=false"}},
        {.name = "lost", .giantDiesInPassing = false, .fight = Scenarios::Outcome::PlayerLose, .after = {}},
    };
    // The rows share one rig, so the clock, the player's position and the log carry over. Whatever
    // a row depends on is therefore set again before its handler starts.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Placed relative to the player, who has moved on during the earlier rows. A plain 14
        // would put the second giant at a different gap and shift the bar's time.
        giant = std::make_shared<RigGiant>(rig->clock, rig->person->Distance() + 14.0F);
        // A giant that is already dead must still give the same strike and the same fight, which
        // is what the second row shows by sharing its expected lines with the first.
        giant->alive = !row.giantDiesInPassing;
        fights->outcome = row.fight;
        rig->reached = giant;
        rig->input->taps = {{.timing = Timing::Perfect, .afterMs = 100}};
        const auto mark = Engine().Events().Mark();
        const auto handling = rig->Handler(ItemKind::GiantBoss)->HandleAsync(giant);
        Await(handling, 10000);
        // The handler ends as the closing sequence starts, and does not wait for it.
        EXPECT_FALSE(theEnd->shown.GetTask().IsCompleted());
        RunFor(1000);
        // The clock does not restart between rows, so the times are rebased to the row's first
        // line, and one list starting at 0 fits them all.
        EXPECT_EQ(Rig::FromFirst(Rig::Lines(mark)),
                  Rig::Joined(Rig::Joined(GiantStruck(), {"640 Fight FightAsync", "680 Animation RunFinished",
                                                          "1640 Fight Ended"}),
                              row.after));
        EXPECT_TRUE(Eng::SameObject(fights->provider, giant));
        // Cancels this row's pending loop before the next row replaces the pointer. TearDown
        // reaches only the last giant.
        giant->Abandon();
    }
}

TEST_F(GiantBossReactionsTest, AFailingEndScreenIsOneUnobservedLineAndTheReactionHasEnded) {
    Meet(Timing::Perfect);
    // Confirms that the end screen is open and the handler has done its last step before the
    // failure is injected. The default outcome of the fight is a win, which is what leads here.
    ASSERT_EQ(Rig::Lines(0).back(), "4640 Animator SetEnabled enabled=false");
    // Settles the source with an error when no reaction is left to observe it. TearDown's later
    // cancel then does nothing, so the error stays the task's result.
    theEnd->shown.TrySetException(std::make_exception_ptr(std::runtime_error("end screen broke")));
    ExpectErrorLine("end screen broke");
}

TEST_F(GiantBossReactionsTest, AReachedItemThatIsNotTheGiantFailsOnceTheRouteIsSetAndNothingElseHappens) {
    const auto hobo = std::make_shared<Rig::RigHobo>(rig->clock, 14.0F);
    const auto mark = Engine().Events().Mark();
    // The task is dropped and not awaited, so the check passes only if the failed cast is thrown
    // by the call itself and not stored in the task.
    EXPECT_THROW((void)rig->Handler(ItemKind::GiantBoss)->HandleAsync(hobo), Eng::InvalidCastError);
    // Long enough for a bar at 80 ms and a tap at 180 ms to show up, had the encounter gone on
    // after the failed cast.
    RunFor(500);
    EXPECT_EQ(Rig::Lines(mark), std::vector<std::string>{"0 Router SetCurrentState state=RivalSet"});
}

// The player steps back a quarter unit a frame from a giant half a unit ahead: out of the kill's reach of one
// unit only after three polls past the step back.
class GiantBossKillTest : public GiantBossReactionsTest {
protected:
    // Starts the kill and returns its running task, so one test can await success and the other
    // can inspect the fault. The scripts must be in place before KillAsync, which begins the step
    // back at once.
    Async::Task<> Kill() {
        // At -25 units a second the gap grows by 0.25 per 10 ms frame: 0.5 at the start, 0.75,
        // then 1.0, still within reach, and 1.25 at 30 ms, when the kill animation begins.
        rig->person->SetVelocity(-25.0F);
        // Zero durations here and in the next script let the step back end at 0 ms, so that the
        // wait for the gap alone decides when the kill starts.
        rig->states->Script(PlayerState::BackwardFightSetBackward, {.finishMs = 0});
        rig->animations->Script("Backward", {.startMs = 0});
        const auto beaten = std::make_shared<Rig::RigEnemy>(rig->clock, ItemKind::GiantBoss, 0.5F);
        return rig->Resolve<ByKey::IFightingKillingFactory>()->Create(ItemKind::GiantBoss)->KillAsync(beaten);
    }
};

std::vector<std::string> GiantKilled() {
    // Both kill tests share these lines, because a missing girl changes nothing until the praying
    // has started at 490 ms. The praying follows the end of the strike at 390 ms and does not wait
    // for the hit reaction.
    return {
        "0 Animation Backward",
        "0 Animation BackwardStarted",
        "0 States AwaitFinish state=BackwardFightSetBackward",
        "0 States Finished state=BackwardFightSetBackward",
        "0 Attacks Create set=KillFightSetRun1",
        "30 Animation Kill immediate=false",
        "40 Animation KillStarted",
        "40 Attacks AwaitGapAsync",
        "90 Attacks InReach",
        "90 Attacks Attack damage=own",
        "190 Attacks Hit",
        "390 Attacks Finished",
        "390 Saw Disarm",
        "390 GameplayCamera SetRunCameraAsync",
        "390 Animator CrossFade state=FinalSetIdleToPray immediate=false",
        "490 Attacks HitReactFinished",
        "490 Animator Started state=FinalSetIdleToPray",
    };
}

TEST_F(GiantBossKillTest, OneStrikeOutOfTheStepBackThenTheSawDropsThePlayerPraysAndTheGirlComesBeforeTheDistantCamera) {
    const auto girl = std::make_shared<RigGirlChaser>(rig->clock);
    // The girl must be in the provider before the kill starts, since the kill only takes her from
    // there and creates none.
    rig->Resolve<Brask::Gameplay::Spawning::Deactivation::IChaserProvider<GirlChaser>>()->StartChasing(girl);
    const auto mark = Engine().Events().Mark();
    Await(Kill());
    // The girl is kept from being destroyed before she is sent to the player. The two animation
    // ends at 500 and 530 ms fall while she is on her way and hold nothing up.
    EXPECT_EQ(Rig::Lines(mark), Rig::Joined(GiantKilled(), {
                                                               "490 GirlChaser DenyDestroy",
                                                               "490 GirlChaser ComeToPlayerAsync",
                                                               "500 Animation BackwardFinished",
                                                               "530 Animation KillFinished",
                                                               "790 GirlChaser ComeToPlayerAsyncDone",
                                                               "790 GameplayCamera SetRunDistantCamera",
                                                           }));
}

TEST_F(GiantBossKillTest, WithoutAGirlToComeTheKillFailsOnceThePrayingHasStartedNamingTheGirlsChaser) {
    const auto mark = Engine().Events().Mark();
    const auto kill = Kill();
    // Advances the clock until the task ends without rethrowing its error, so the fault can be
    // asserted first. The Await below then raises it for the check of its content.
    RunUntil([&] { return kill.IsCompleted(); }, 5000);
    ASSERT_TRUE(kill.IsFaulted());
    const auto data = Kavu::Testing::ExpectKavuException([&] { Await(kill); }, "Chaser is not issued", {"chaser"});
    // An assertion that stops the test, because the next line indexes the first entry.
    ASSERT_EQ(data.size(), 1U);
    EXPECT_EQ(data[0].second, "GirlChaserImpl");
    // Exact equality also proves that the distant camera is not switched on when the kill fails.
    EXPECT_EQ(Rig::Lines(mark), GiantKilled());
}

}  // namespace
