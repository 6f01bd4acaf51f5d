/*
 * Drives the handler for ItemKind::Prop on a virtual clock and compares the event lines it leaves,
 * so the millisecond stamps pin the moment of each step as well as the order. A case queues the
 * player's tap, marks the log, hands over a prop, and reads back the lines logged since the mark.
 * Handle returns once the handler has completed; RunFor then plays out what was started and not
 * awaited, such as the score award. The first class scripts the contact that breaks the prop,
 * while the second derives from it and lets colliders in a scene cause the break.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/items/props/controllers/BreakableV2.h"
#include "persons/health/hits/PhysicsController.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scenes/Template.h"
#include "platform/text/Enum.h"
#include "tests/reactions/rig/RigTapped.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
using Lines = std::vector<std::string>;
using Rig::Joined;
using Rig::Timing;
using PlaceToBreak = Kavu::Brask::Gameplay::Items::Props::Controllers::PlaceToBreak;
using Kavu::Brask::Gameplay::Items::Props::Controllers::BreakableV2;
namespace Physics = Kavu::Platform::Physics;

// Members are initialised in declaration order, so tap must stay declared before keyStrike, which
// is joined from it.
class PropHandlerTest : public Rig::TappedReactionFixture {
protected:
    // The prop 12 ahead, where it is reached; the strike's contact breaks it.
    std::shared_ptr<Rig::RigProp> Prop(bool hasKey, PlaceToBreak place = PlaceToBreak::Top) {
        // The contact closure shares ownership of the prop, which therefore lives as long as the
        // closure is kept. Calling Prop again replaces the contact, so the prop made last is the
        // one that a strike breaks.
        auto prop = std::make_shared<Rig::RigProp>(12.0F, hasKey, place);
        physics->contact = [prop] { prop->Strike(); };
        return prop;
    }

    // Up to the bar being shown, for a player not running backward; a case with the mirror on has
    // to spell out its own lines. In keyStrike the attack comes at 390 because the gap of 12
    // closes by 0.25 a frame: 2.5 is left at 380 and 2.25 at 390, the first value within 2.4. The
    // break shares the stamp 510 with the collider's switch-on, as the contact answers it at once.
    const Lines tap = {"0 Prop RegisterUserInputHandler", "0 Animator EnableMirror value=false",
                       "0 Input HiddenBar pendulum=Bad60Perfect2000 tutorialPresenter=true"};
    // A key prop struck from the top, up to the collider's end.
    const Lines keyStrike = Joined(
        tap, {"100 Input Tapped timing=Perfect", "100 Camera SetRunCamera", "100 Router SetCurrentState state=PropSet",
              "100 Animation Run immediate=false", "110 Animation RunStarted", "390 Animation Attack immediate=true",
              "400 Animation AttackStarted", "400 States AwaitFinish state=PropSetTurnToAttack",
              "500 States Finished state=PropSetTurnToAttack", "500 Animation Forward", "510 Animation ForwardStarted",
              "510 Physics SetEnabled value=true", "510 Prop Break", "510 Camera SetFightCameraAsync",
              "510 States AwaitFinish state=PropSetTurnToRun", "600 Animation RunFinished",
              "610 States Finished state=PropSetTurnToRun", "610 Physics SetEnabled value=false"});
};

// Every judgement but Perfect runs past: the run camera only, the prop whole and unpaid. The mirror follows the
// direction before the tap whatever comes of it.
TEST_F(PropHandlerTest, OnlyAPerfectTapStrikesAndTheMirrorFollowsTheDirectionBeforeTheTap) {
    struct Case {
        Timing timing;
        bool backward;
    };
    // 99 matches none of the judgements used here, so it shows that the handler singles out
    // Perfect and does not merely list the ones to refuse.
    const Case cases[] = {{.timing = Timing::Bad, .backward = false},
                          {.timing = Timing::Normal, .backward = true},
                          {.timing = static_cast<Timing>(99), .backward = false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.timing));
        // A new rig for each case puts the clock back to zero, which the fixed stamps below rely
        // on, and drops the earlier direction and taps.
        TearDown();
        SetUp();
        rig->person->backward = c.backward;
        rig->input->taps.push_back({.timing = c.timing});
        const auto mark = Engine().Events().Mark();
        const auto prop = Prop(true);
        Handle(prop);
        // The handler ends in the frame of the tap: a missed prop is not waited for, though it is
        // still 9.5 ahead at that time.
        EXPECT_EQ(Engine().NowUs() / 1000, 100);
        // Long enough for a strike at 390 or an award at 1510 to show up if either had been
        // started by mistake.
        RunFor(3000);
        EXPECT_EQ(
            Rig::Lines(mark),
            (Lines{"0 Prop RegisterUserInputHandler",
                   std::string("0 Animator EnableMirror value=") + (c.backward ? "true" : "false"),
                   "0 Input HiddenBar pendulum=Bad60Perfect2000 tutorialPresenter=true",
                   "100 Input Tapped timing=" + Kavu::Platform::Text::EnumName(c.timing), "100 Camera SetRunCamera"}));
    }
}

// 2.4 away at 390 ms. The collider is on from the strike's start until the turn to run has finished; the award
// comes once, a second after the break, with no fight camera.
TEST_F(PropHandlerTest, APerfectStrikeOnAPropWithoutAKeyPaysItsAwardOnceASecondAfterTheBreak) {
    rig->input->taps.push_back({.timing = Timing::Perfect});
    const auto mark = Engine().Events().Mark();
    // Bottom makes the player strike with the Backward animation, where Top gives Forward; the
    // rest of the strike is the same for both.
    const auto prop = Prop(false, PlaceToBreak::Bottom);
    Handle(prop);
    // Completion comes with the run on at 610, well before the award at 1510, so the player's loop
    // is not held up by the payment.
    EXPECT_EQ(Engine().NowUs() / 1000, 610);
    // Time goes on to 5610, far beyond the award. The comparison covers every line since the mark,
    // so a second payment would fail it.
    RunFor(3000);
    RunFor(2000);
    EXPECT_EQ(Rig::Lines(mark), Joined(tap, {"100 Input Tapped timing=Perfect",
                                             "100 Camera SetRunCamera",
                                             "100 Router SetCurrentState state=PropSet",
                                             "100 Animation Run immediate=false",
                                             "110 Animation RunStarted",
                                             "390 Animation Attack immediate=true",
                                             "400 Animation AttackStarted",
                                             "400 States AwaitFinish state=PropSetTurnToAttack",
                                             "500 States Finished state=PropSetTurnToAttack",
                                             "500 Animation Backward",
                                             "510 Animation BackwardStarted",
                                             "510 Physics SetEnabled value=true",
                                             "510 Prop Break",
                                             "510 States AwaitFinish state=PropSetTurnToRun",
                                             "600 Animation RunFinished",
                                             "610 States Finished state=PropSetTurnToRun",
                                             "610 Physics SetEnabled value=false",
                                             "610 Mode RunAsync lookBack=false",
                                             "610 Mode RunAsyncDone",
                                             "890 Animation AttackFinished",
                                             "1000 Animation BackwardFinished",
                                             "1510 Prop ShowScoreAward"}));
}

// The award's wait ends with the player's scope.
TEST_F(PropHandlerTest, TheAwardIsDroppedWhenThePlayerScopeGoesBeforeItsSecondIsOver) {
    rig->input->taps.push_back({.timing = Timing::Perfect});
    const auto mark = Engine().Events().Mark();
    Handle(Prop(false));
    // From 610 to 1010: the break at 510 has happened and the award's second is half over when the
    // scope goes.
    RunFor(400);
    rig->DisposeScope();
    RunFor(2000);
    const auto lines = Rig::Lines(mark);
    // The forward animation's end at 1000 precedes the disposal, so its being last means that
    // nothing at all was logged afterwards.
    EXPECT_EQ(lines.back(), "1000 Animation ForwardFinished");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "1510 Prop ShowScoreAward"), 0);
    EXPECT_TRUE(ErrorLines().empty());
}

// A key prop: the fight camera after the strike, the key collected, then the run on; a chasing hobo is avoided when
// the half-and-half draw says so, and nothing is paid either way.
TEST_F(PropHandlerTest, APerfectStrikeOnAKeyPropCollectsTheKeyAndRunsOnWithoutAHoboOrWhenTheHoboIsAvoided) {
    for (const bool hoboAvoided : {false, true}) {
        SCOPED_TRACE(hoboAvoided);
        TearDown();
        SetUp();
        if (hoboAvoided) {
            rig->ChasingHobo();
            // The draw is queued to keep the outcome fixed: 0.1 falls in the half where the hobo
            // is avoided, while 0.9, used in the next test, falls in the other.
            QueueRandom({0.1F});
        }
        rig->input->taps.push_back({.timing = Timing::Perfect});
        const auto mark = Engine().Events().Mark();
        Handle(Prop(true));
        // The collect is a second Attack, asked for at 610 when the collider goes off. It takes
        // 500 ms, and unlike the award it is awaited before the run on.
        EXPECT_EQ(Engine().NowUs() / 1000, 1110);
        RunFor(3000);
        // One list serves both passes: an avoided hobo must leave no line of its own, neither a
        // DenyDestroy nor a camera change.
        EXPECT_EQ(Rig::Lines(mark),
                  Joined(keyStrike, {"610 Animation Attack immediate=false", "620 Animation AttackStarted",
                                     "890 Animation AttackFinished", "1000 Animation ForwardFinished",
                                     "1110 Animation AttackFinished", "1110 Mode RunAsync lookBack=false",
                                     "1110 Mode RunAsyncDone"}));
    }
}

// The two seconds count from the collect's start at 620, not from its request at 610, which puts
// the turn at 2620. The fifth counts likewise from the turn's start, 2630 + 200 = 2830. There is
// no run on in this branch.
TEST_F(PropHandlerTest, WithAnIssuedHoboThePlayerTurnsTwoSecondsIntoTheCollectAndTheHoboKillsItAFifthLater) {
    rig->ChasingHobo();
    QueueRandom({0.9F});
    rig->input->taps.push_back({.timing = Timing::Perfect});
    const auto mark = Engine().Events().Mark();
    Handle(Prop(true));
    // The handler completes as the kill begins; the turn's end at 3120 and the kill's at 3130
    // arrive during the RunFor below.
    EXPECT_EQ(Engine().NowUs() / 1000, 2830);
    RunFor(3000);
    EXPECT_EQ(
        Rig::Lines(mark),
        Joined(keyStrike,
               {"610 Animation Attack immediate=false", "610 HoboChaser DenyDestroy", "610 Camera SetEnemyBehindCamera",
                "620 Animation AttackStarted", "890 Animation AttackFinished", "1000 Animation ForwardFinished",
                "1110 Animation AttackFinished", "2620 Animation Turn immediate=false", "2630 Animation TurnStarted",
                "2830 HoboChaser KillNearPropAsync", "2830 Camera SetCenterCamera", "3120 Animation TurnFinished",
                "3130 HoboChaser KillNearPropAsyncDone"}));
}

// Props must be placed with a top or bottom to strike; the collider is never switched on.
TEST_F(PropHandlerTest, APropWithoutAPlaceToBreakFailsThePerfectStrikeWithTheCollidersOff) {
    rig->input->taps.push_back({.timing = Timing::Perfect});
    // The task is kept rather than passed through Handle, so that awaiting it inside the matcher
    // gives the exception's message and data to check.
    const auto handling = rig->Handler(Rig::ItemKind::Prop)->HandleAsync(Prop(false, PlaceToBreak::None));
    const auto data =
        Kavu::Testing::ExpectKavuException([&] { Await(handling); }, "Invalid PlaceToBreak", {"PlaceToBreak"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "PlaceToBreak"), "None");
    EXPECT_FALSE(physics->Enabled());
    // Marked after the failed strike, so its lines don't count against the second call, which must
    // log nothing.
    const auto mark = Engine().Events().Mark();
    // This item reports the Prop kind but is a plain RigItem, so it gets as far as the prop
    // handler and fails there at the cast. The task is already faulted when the call returns, with
    // no frame run.
    const auto notAProp =
        rig->Handler(Rig::ItemKind::Prop)->HandleAsync(std::make_shared<Rig::RigItem>(Rig::ItemKind::Prop, 12.0F));
    ASSERT_TRUE(notAProp.IsFaulted());
    EXPECT_THROW(notAProp.Result(), Kavu::Platform::Engine::InvalidCastError);
    EXPECT_EQ(Rig::Lines(mark), Lines{});
}

// The engine's own collider and breakable: the player's fist waits inside the crate, off, until the strike switches
// it on; the contact breaks the crate with no call from the test, and the award follows the break by a second.
class PropHandlerPhysicsTest : public PropHandlerTest {
protected:
    // Crate and fist get no position of their own, so they overlap from the start and switching
    // the fist on is enough for a contact, without any movement.
    void BuildRig() override {
        const auto scene = Engine().CreateScene("Street");
        const auto crate = scene->CreateChild("Crate");
        crate->AddComponent<Physics::BoxCollider>();
        crate->AddComponent<Kavu::Platform::Engine::Renderer>();
        auto body = crate->AddComponent<Physics::RigidBody>();
        // With gravity on, the crate would fall away from the fist in the half second before the
        // strike.
        body->SetUseGravity(false);
        breakable = crate->AddComponent<BreakableV2>([](BreakableV2& b) {
            b.UseCollisionForce = true;
            b.CollisionForce = 150.0F;
            b.BrokenTemplates = {std::make_shared<const Kavu::Platform::Scenes::Template>(
                Kavu::Platform::Scenes::Template{"Debris", nullptr})};
        });
        const auto fist = scene->CreateChild("Fist");
        fist->AddComponent<Physics::SphereCollider>()->SetIsTrigger(true);
        const auto fistBody = fist->AddComponent<Physics::RigidBody>();
        fistBody->SetIsKinematic(true);
        fistBody->SetMass(2.0F);
        collider = fist->AddComponent<Kavu::Brask::Gameplay::Items::Persons::Hits::PhysicsController>();
        // Runs last, so that collider already holds the fist's controller when the base class
        // builds its rig.
        PropHandlerTest::BuildRig();
    }

    std::shared_ptr<BreakableV2> breakable;
};

TEST_F(PropHandlerPhysicsTest, TheStrikesContactBreaksThePropInTheEngineAndTheAwardFollows) {
    // The crate must still be whole after these frames; otherwise the overlap alone would have
    // broken it and the strike would prove nothing.
    RunFrames(2);
    ASSERT_FALSE(breakable->IsBroken());
    rig->input->taps.push_back({.timing = Timing::Perfect});
    // Made directly and not with Prop, which would install the scripted contact and break the prop
    // without the engine.
    const auto prop = std::make_shared<Rig::RigProp>(12.0F, false, PlaceToBreak::Top);
    // Carries the engine's break over to the rig's prop, whose Strike logs the Prop Break line. It
    // has to be subscribed before the handler runs, or the break at 520 could pass unheard.
    breakable->Break().Subscribe([prop] { prop->Strike(); });
    const auto mark = Engine().Events().Mark();
    Handle(prop);
    RunFor(2000);
    EXPECT_TRUE(breakable->IsBroken());
    EXPECT_FALSE(collider->Enabled());
    std::vector<std::string> rigLines;
    for (const auto& line : Rig::Lines(mark)) {
        // The spaces on both sides keep lines whose subject is Prop and leave out those that only
        // mention a state such as PropSet.
        if (line.find(" Prop ") != std::string::npos) {
            rigLines.push_back(line);
        }
    }
    // Two frames of settling first; the strike switches the fist on at 510 and the physics step of 520 breaks the
    // crate.
    EXPECT_EQ(rigLines, (Lines{"20 Prop RegisterUserInputHandler", "520 Prop Break", "1520 Prop ShowScoreAward"}));
}

}  // namespace
