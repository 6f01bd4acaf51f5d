/*
 * Pins down how an animator steps its states: the order of enter, update and exit callbacks, how
 * time grows, and when transitions, clip events and root motion take effect. A scripted controller
 * writes each callback with the state's time into a shared journal, while commands and state
 * changes are read from the engine's event log. Commands are issued between frames and state
 * changes are expected in the next step, so most tests alternate a command, some frames and a look
 * at the journal. One frame advances 0.01 seconds, and the expected numbers follow from that.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/AnimatorOverrideAsset.h"
#include "platform/animation/NameHash.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Resources.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/animation/ScriptedAnimator.h"

namespace {

namespace Anim = Kavu::Platform::Animation;
namespace Eng = Kavu::Platform::Engine;
using Kavu::Testing::AnimatorJournal;
using Lines = std::vector<std::string>;

// States and parameters are addressed by the hash of their name. The event log gives the name back
// when the controller knows it and the bare number when it does not.
const std::int32_t A = Anim::NameHash("A");
const std::int32_t B = Anim::NameHash("B");
const std::int32_t RunParameter = Anim::NameHash("Run");

// Gives each test a fresh scene, journal and controller asset. The asset can be edited: tests
// change it before handing it to an animator, and those that run several rows copy it so that one
// row's edits do not reach the next.
class AnimatorTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Engine().CreateScene("Scene");
        object = scene->CreateChild("Hero");
        controller = Kavu::Testing::ScriptedController(journal);
    }

    // Setting the controller does not enter the first state yet; that happens in the first step,
    // so a test can still set speed or root before anything plays.
    std::shared_ptr<Anim::Animator> AddAnimator(std::shared_ptr<const Anim::AnimatorControllerAsset> asset) {
        auto animator = object->AddComponent<Anim::Animator>();
        animator->SetController(std::move(asset));
        return animator;
    }

    // Gives the frame of the first matching event, or -1 when there is none. A state entered again
    // later therefore does not change the answer.
    std::int64_t FrameOf(const Eng::LogQuery& query) {
        const auto found = Engine().Events().Find(query);
        return found.empty() ? -1 : found.front()->frame;
    }

    // Shared with the controller's behaviours. Take returns the lines and empties the journal, so
    // each expectation covers only what happened since the one before.
    std::shared_ptr<AnimatorJournal> journal = std::make_shared<AnimatorJournal>();
    std::shared_ptr<Eng::Scene> scene;
    std::shared_ptr<Eng::SceneObject> object;
    std::shared_ptr<Anim::AnimatorControllerAsset> controller;
};

// A blend of 0.25 seconds takes 25 steps of 0.01. B gains 0.02 a step, twice as much as A, so
// after 25 steps it stands at 0.50 while A has gone from 0.01 to 0.26.
TEST_F(AnimatorTest, CrossFadeEntersAtTheNextStepUpdatesSourceThenTargetAndExitsTheSourceWhenTheBlendEnds) {
    const auto animator = AddAnimator(controller);
    RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"enter A 0.00", "update A 0.01"}));

    animator->CrossFade(B, 0.25f);
    // The command only waits for the next step: right after the call nothing has been entered and
    // no transition is running.
    EXPECT_TRUE(journal->lines.empty());
    EXPECT_FALSE(animator->IsInTransition(0));
    RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"enter B 0.00", "update A 0.02", "update B 0.02"}));
    // Steps 2 to 24 must each update both states and nothing else, so an early exit or a second
    // entry would change the count of two lines.
    for (int step = 2; step <= 24; ++step) {
        RunFrames(1);
        ASSERT_TRUE(animator->IsInTransition(0)) << step;
        ASSERT_EQ(journal->lines.size(), 2u) << step;
        journal->lines.clear();
    }
    // Step 25 ends the blend. Both states still get their last update before the source exits.
    RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"update A 0.26", "update B 0.50", "exit A 0.26"}));
    EXPECT_FALSE(animator->IsInTransition(0));
    // A layer the test never used must report no transition rather than fail.
    EXPECT_FALSE(animator->IsInTransition(1));
    EXPECT_EQ(animator->CurrentState().shortNameHash, B);
    ExpectSequence({{"animator", "Scene/Hero", "CrossFade", {{"state", "B"}, {"seconds", "0.25"}}},
                    {"animator", "Scene/Hero", "Enter", {{"state", "B"}}},
                    {"animator", "Scene/Hero", "Exit", {{"state", "A"}}}});
}

// Play has no blend, so entry and exit fall in one step. The new state enters before the old one
// exits, and only the new one is updated.
TEST_F(AnimatorTest, PlayEntersThenExitsThePreviousStateAndABlendsSourceInOneStep) {
    const auto animator = AddAnimator(controller);
    RunFrames(1);
    animator->Play(B);
    RunFrames(1);
    EXPECT_EQ(journal->Take(),
              (Lines{"enter A 0.00", "update A 0.01", "enter B 0.00", "exit A 0.01", "update B 0.02"}));

    // Interrupts a blend from B to A with Play(B). The new visit to B enters at 0.00, then the
    // blend's target A exits at 0.01, then its source B exits at 0.04, so both sides of the broken
    // blend get their exit.
    animator->CrossFade(A, 0.25f);
    RunFrames(1);
    animator->Play(B);
    RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"enter A 0.00", "update B 0.04", "update A 0.01", "enter B 0.00", "exit A 0.01",
                                      "exit B 0.04", "update B 0.02"}));
    EXPECT_FALSE(animator->IsInTransition(0));
}

// Both visits use the same behaviour instances, so a behaviour that resets itself on exit would
// wipe the data of the visit that is still running.
TEST_F(AnimatorTest, CrossFadeIntoTheCurrentStateIsANewVisitOfTheSameInstancesWhoseOldVisitExitsLast) {
    const auto animator = AddAnimator(controller);
    RunFrames(1);
    // Two steps of blend. The old visit goes on from 0.01 to 0.02 and 0.03 while the new one
    // starts over at 0.01 and 0.02, and the exit carries the old visit's 0.03.
    animator->CrossFade(A, 0.02f);
    RunFrames(2);
    EXPECT_EQ(journal->Take(), (Lines{"enter A 0.00", "update A 0.01", "enter A 0.00", "update A 0.02", "update A 0.01",
                                      "update A 0.03", "update A 0.02", "exit A 0.03"}));
    const auto behaviours = animator->GetBehaviours<Kavu::Testing::RecordingBehaviour>();
    ASSERT_EQ(behaviours.size(), 2u);
    // Two entries against one exit: the second visit is still running.
    EXPECT_EQ(behaviours[0]->entered, 2);
    EXPECT_EQ(behaviours[0]->exited, 1);
}

// In the third row ten steps of 0.01 at state speed 2 over a clip of 0.5 seconds give 0.1 * 2 /
// 0.5 = 0.4.
TEST_F(AnimatorTest, TimeGrowsByStepTimesSpeedTimesStateSpeedOverClipLength) {
    struct Case {
        float speed;
        float stateSpeed;
        float clipSeconds;
        float afterTenSteps;
    };
    for (const auto& row : {Case{.speed = 1.0f, .stateSpeed = 1.0f, .clipSeconds = 1.0f, .afterTenSteps = 0.1f},
                            Case{.speed = 0.5f, .stateSpeed = 1.0f, .clipSeconds = 1.0f, .afterTenSteps = 0.05f},
                            Case{.speed = 1.0f, .stateSpeed = 2.0f, .clipSeconds = 0.5f, .afterTenSteps = 0.4f},
                            Case{.speed = 0.0f, .stateSpeed = 1.0f, .clipSeconds = 1.0f, .afterTenSteps = 0.0f},
                            Case{.speed = 1.0f, .stateSpeed = 1.0f, .clipSeconds = 0.0f, .afterTenSteps = 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "speed " << row.speed << ", state speed " << row.stateSpeed << ", clip "
                                        << row.clipSeconds);
        // A copy, because the rows change the first state and the fixture's controller has to stay
        // as it was for the next row.
        auto asset = std::make_shared<Anim::AnimatorControllerAsset>(*controller);
        asset->states[0].speed = row.stateSpeed;
        asset->states[0].clip.seconds = row.clipSeconds;
        const auto animator = AddAnimator(asset);
        animator->SetSpeed(row.speed);
        RunFrames(1);
        // Entry comes before the update, so index 1 is the first update.
        const auto firstUpdate = journal->Take().at(1);
        RunFrames(9);
        EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, row.afterTenSteps);
        // Dividing by a zero length is avoided by taking such a clip as finished: its time is 1
        // from the first update and stays there.
        if (row.clipSeconds == 0.0f) {
            EXPECT_EQ(firstUpdate, "update A 1.00");
        }
        journal->lines.clear();
        Eng::Destroy(object);
        RunFrames(1);
        object = scene->CreateChild("Hero");
    }
}

// Five disabled frames add no time: the next update shows 0.02, not 0.07. Turning the component
// off causes no exit, and turning it on again causes no new entry.
TEST_F(AnimatorTest, DisabledItCallsNothingAndResumesWhereItStopped) {
    const auto animator = AddAnimator(controller);
    RunFrames(1);
    animator->SetEnabled(false);
    RunFrames(5);
    EXPECT_EQ(journal->Take(), (Lines{"enter A 0.00", "update A 0.01"}));
    animator->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"update A 0.02"}));

    // Deactivating the whole object stops the steps just as disabling the component does.
    object->SetActive(false);
    RunFrames(3);
    EXPECT_TRUE(journal->lines.empty());
}

// None of these misuses throws; each leaves a log line with its reason. A command given while
// disabled is dropped and not kept for later, and of two state commands before one step the later
// wins.
TEST_F(AnimatorTest, CommandsWhileDisabledNamingNoStateOrReplacedAreIgnoredAndLogged) {
    const auto animator = AddAnimator(controller);
    RunFrames(1);
    animator->SetEnabled(false);
    animator->CrossFade(B, 0.25f);
    animator->SetEnabled(true);
    animator->Play(Anim::NameHash("Nowhere"));
    animator->CrossFade(B, 0.25f);
    // Replaces the cross-fade still waiting for its step. The log shows Play first and then the
    // dropped cross-fade, and B is never entered.
    animator->Play(A);
    // Run is an integer parameter, so the bool is refused and its value stays 0, as the last line
    // checks.
    animator->SetBool(RunParameter, true);
    animator->SetInteger(Anim::NameHash("Walk"), 1);
    RunFrames(1);
    const std::string missing = std::to_string(Anim::NameHash("Nowhere"));
    ExpectSequence(
        {{"animator", "Scene/Hero", "Ignored", {{"command", "CrossFade"}, {"state", "B"}, {"reason", "disabled"}}},
         {"animator", "Scene/Hero", "Ignored", {{"command", "Play"}, {"state", missing}, {"reason", "unknown state"}}},
         {"animator", "Scene/Hero", "Play", {{"state", "A"}}},
         {"animator", "Scene/Hero", "Ignored", {{"command", "CrossFade"}, {"state", "B"}, {"reason", "replaced"}}},
         {"animator",
          "Scene/Hero",
          "Ignored",
          {{"command", "SetBool"}, {"parameter", "Run"}, {"reason", "wrong type"}}},
         {"animator",
          "Scene/Hero",
          "Ignored",
          {{"command", "SetInteger"},
           {"parameter", std::to_string(Anim::NameHash("Walk"))},
           {"reason", "unknown parameter"}}},
         {"animator", "Scene/Hero", "Enter", {{"state", "A"}}}});
    ExpectNotLogged({"animator", "Scene/Hero", "Enter", {{"state", "B"}}});
    EXPECT_EQ(animator->GetInteger(RunParameter), 0);
}

// Also shows that parameters take effect at the call, since they are read back before another
// frame runs.
TEST_F(AnimatorTest, RecordsEveryCommandByNameAndNoPerStepUpdates) {
    // Added to the asset before the animator receives it, because the scripted controller has no
    // float parameter of this name.
    controller->parameters.push_back({.name = "Blend", .type = Anim::ParameterType::Float});
    const auto animator = AddAnimator(controller);
    RunFrames(1);
    animator->SetInteger(RunParameter, 1);
    animator->SetBool(Anim::NameHash("Mirror"), true);
    animator->SetFloat(Anim::NameHash("Blend"), 0.5f);
    animator->SetSpeed(0.5f);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    animator->CrossFade(B, 0.25f);
    EXPECT_EQ(animator->GetInteger(RunParameter), 1);
    EXPECT_TRUE(animator->GetBool(Anim::NameHash("Mirror")));
    EXPECT_FLOAT_EQ(animator->GetFloat(Anim::NameHash("Blend")), 0.5f);
    ExpectSequence({{"animator", "Scene/Hero", "SetController", {{"controller", "Scripted"}}},
                    {"animator", "Scene/Hero", "Enter", {{"state", "A"}}},
                    {"animator", "Scene/Hero", "SetInteger", {{"parameter", "Run"}, {"value", "1"}}},
                    {"animator", "Scene/Hero", "SetBool", {{"parameter", "Mirror"}, {"value", "True"}}},
                    {"animator", "Scene/Hero", "SetFloat", {{"parameter", "Blend"}, {"value", "0.5"}}},
                    {"animator", "Scene/Hero", "SetSpeed", {{"speed", "0.5"}}},
                    {"animator", "Scene/Hero", "SetEnabled", {{"enabled", "False"}}},
                    {"animator", "Scene/Hero", "SetEnabled", {{"enabled", "True"}}},
                    {"animator", "Scene/Hero", "CrossFade", {{"state", "B"}, {"seconds", "0.25"}}}});
    // Lets the blend end first, since its exit is logged. It takes 25 steps, or 50 if the halved
    // speed were to stretch it, so 60 frames cover both.
    RunFrames(60);
    // Only events after the mark are searched, so a hundred ordinary steps must leave no animator
    // line at all.
    const auto mark = Engine().Events().Mark();
    RunFrames(100);
    EXPECT_TRUE(Engine().Events().Find({"animator", "", "", {}}, mark).empty());
}

// With a clip of one second, exit time 0.5 is reached in step 50 and B is entered in that same
// step. A parameter set after frame 10 is seen by the next step, so B is entered at frame 11.
TEST_F(AnimatorTest, AnExitTimeOrAConditionStartsItsCrossFadeAtTheFirstStepThatHolds) {
    struct Case {
        const char* name;
        Anim::AnimatorTransition transition;
        bool setRunAtFrameTen;
        std::int64_t enterFrame;
    };
    const std::vector<Case> cases{
        {.name = "exit time",
         .transition = {.from = "A", .to = "B", .exitTime = 0.5f, .duration = 0.1f},
         .setRunAtFrameTen = false,
         .enterFrame = 50},
        {.name = "integer condition",
         .transition = {.from = "A",
                        .to = "B",
                        .conditions = {{.parameter = "Run", .mode = Anim::ConditionMode::Equals, .threshold = 1.0f}}},
         .setRunAtFrameTen = true,
         .enterFrame = 11},
        {.name = "any state",
         .transition = {.from = std::string(Anim::AnimatorTransition::AnyState),
                        .to = "B",
                        .conditions = {{.parameter = "Run", .mode = Anim::ConditionMode::Greater, .threshold = 0.0f}}},
         .setRunAtFrameTen = true,
         .enterFrame = 11},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row's object carries the row's name because the event log keeps the entries of
        // earlier rows, and a shared name would find the first row's entry again.
        object = scene->CreateChild(row.name);
        auto asset = std::make_shared<Anim::AnimatorControllerAsset>(*controller);
        // Replaces all transitions, so nothing but the row's own can lead to B.
        asset->transitions = {row.transition};
        const auto start = Engine().Frame();
        const auto animator = AddAnimator(asset);
        RunFrames(10);
        if (row.setRunAtFrameTen) {
            animator->SetInteger(RunParameter, 1);
        }
        // Ten frames have run already, so the row covers 60, enough for the latest entry at frame
        // 50. A transition that never starts gives -1 and fails the comparison.
        RunFrames(50);
        EXPECT_EQ(FrameOf({"animator", "*/" + std::string(row.name), "Enter", {{"state", "B"}}}) - start,
                  row.enterFrame);
        Eng::Destroy(object);
    }
}

// A variant changes clips but keeps the base, so a swap in mid-play goes on from where it was. A
// different base has other states and behaviours, so playing starts again from entry.
TEST_F(AnimatorTest, AVariantOfTheSameBaseKeepsInstancesStateAndTimeAnotherBaseStartsAfresh) {
    auto variant = std::make_shared<Anim::AnimatorOverrideAsset>(
        Anim::AnimatorOverrideAsset{.name = "SlowVariant",
                                    .baseController = controller,
                                    .clips = {{.state = "A", .clip = {.seconds = 2.0f, .loop = true}}}});
    Kavu::Platform::Scenes::Resources::Register(Anim::AnimatorOverrideAsset::ResourcePath("SlowVariant"), variant);
    const auto found =
        Kavu::Platform::Scenes::Resources::Find<Anim::AnimatorOverrideAsset>("AnimatorOverrides/SlowVariant");
    ASSERT_EQ(found, variant);
    // Looking up the same path as another asset type gives null and not a wrongly typed pointer.
    EXPECT_EQ(Kavu::Platform::Scenes::Resources::Find<Anim::AnimatorControllerAsset>("AnimatorOverrides/SlowVariant"),
              nullptr);

    const auto animator = AddAnimator(controller);
    const auto before = animator->GetBehaviours<Anim::StateBehaviour>();
    RunFrames(10);
    journal->lines.clear();
    animator->SetController(found);
    EXPECT_EQ(animator->GetBehaviours<Anim::StateBehaviour>(), before);
    RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"update A 0.10"}));
    // Ten steps on the original clip give 0.10 and one step on the two-second clip adds 0.01 / 2 =
    // 0.005. The journal's two decimals cannot show that, so the exact time is checked here.
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.105f);
    EXPECT_EQ(animator->Variant(), variant);

    const auto otherBase = Kavu::Testing::ScriptedController(journal, "other ");
    animator->SetController(otherBase);
    const auto after = animator->GetBehaviours<Anim::StateBehaviour>();
    ASSERT_EQ(after.size(), 2u);
    // The new instances exist as soon as the controller is set, before the first step enters a
    // state.
    EXPECT_NE(after[0], before[0]);
    RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"other enter A 0.00", "other update A 0.01"}));
    EXPECT_EQ(animator->Controller(), otherBase);
}

// Both assets name a state the controller lacks, one as a transition's target and one as a clip's
// owner. They are rejected before anything is replaced, so the first step still enters A from
// zero.
TEST_F(AnimatorTest, ARefusedControllerLeavesTheAnimatorAsItWas) {
    const auto animator = AddAnimator(controller);
    auto broken = std::make_shared<Anim::AnimatorControllerAsset>(*controller);
    broken->name = "Broken";
    broken->transitions = {{.from = "A", .to = "Nowhere"}};
    EXPECT_THROW(animator->SetController(broken), Eng::InvalidOperationError);
    auto unknownClip = std::make_shared<Anim::AnimatorOverrideAsset>(
        Anim::AnimatorOverrideAsset{.name = "Odd", .baseController = controller, .clips = {{.state = "C"}}});
    EXPECT_THROW(animator->SetController(unknownClip), Eng::InvalidOperationError);
    EXPECT_EQ(animator->Controller(), controller);
    RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"enter A 0.00", "update A 0.01"}));
}

// Stands on the animator's object to receive clip events and root motion. It notes the frame of
// each event and the movement offered in each step.
class Receiver : public Eng::Component {
public:
    const Eng::AnimationEventTable& AnimationEvents() const override {
        // Maps the function name written in a clip to the member, so an event naming anything else
        // finds no receiver here.
        static const Eng::AnimationEventTable table{Eng::AnimationEvent::Of("Hit", &Receiver::Hit)};
        return table;
    }
    void Hit(const std::string& text) {
        // The event's text decides, so one receiver type serves both the failing and the counting
        // tests.
        if (text == "throw") {
            throw std::runtime_error("hit failed");
        }
        frames.push_back(Eng::HeadlessEngine::Current().Frame());
    }
    void OnAnimatorMove() override {
        const auto animator = SceneObject().FindComponent<Anim::Animator>();
        moves.push_back(animator->DeltaPosition());
        // The journal is optional: only the test that compares the order of moves and updates sets
        // it.
        if (journal) {
            journal->lines.push_back("move");
        }
    }

    std::vector<std::int64_t> frames;
    std::vector<Eng::Vector3> moves;
    std::shared_ptr<AnimatorJournal> journal;
};

// Fails on entry to show that neither the other behaviours nor the rest of the step depend on it.
class ThrowingBehaviour : public Anim::StateBehaviour {
public:
    void OnStateEntered(Anim::Animator&, const Anim::StateInfo&, int) override {
        throw std::runtime_error("entry failed");
    }
};

// With a one-second clip, 100 steps make a loop, so an event at 0.5 fires at steps 50, 150 and
// 250. An event at 0 fires in the first step and then at 100 and 200, where the clip wraps.
// Without looping, the time passes 0.5 only once.
TEST_F(AnimatorTest, EventsFireOncePerLoopWhenTheirTimeIsCrossed) {
    struct Case {
        float eventTime;
        bool loop;
        std::vector<std::int64_t> frames;
    };
    for (const auto& row : {Case{.eventTime = 0.5f, .loop = true, .frames = {50, 150, 250}},
                            Case{.eventTime = 0.0f, .loop = true, .frames = {1, 100, 200}},
                            Case{.eventTime = 0.5f, .loop = false, .frames = {50}}}) {
        SCOPED_TRACE(testing::Message() << "event at " << row.eventTime << (row.loop ? ", looping" : ""));
        object = scene->CreateChild("Hero");
        const auto receiver = object->AddComponent<Receiver>();
        auto asset = std::make_shared<Anim::AnimatorControllerAsset>(*controller);
        asset->states[0].clip = {
            .seconds = 1.0f, .loop = row.loop, .events = {{.normalizedTime = row.eventTime, .function = "Hit"}}};
        const auto start = Engine().Frame();
        AddAnimator(asset);
        RunFrames(250);
        std::vector<std::int64_t> frames;
        for (const auto frame : receiver->frames) {
            // Made relative to the row's start, as the engine's frame count runs on across rows.
            frames.push_back(frame - start);
        }
        EXPECT_EQ(frames, row.frames);
        Eng::Destroy(object);
        RunFrames(1);
    }
}

TEST_F(AnimatorTest, EachCallbackRunsInItsOwnGuardAndTheStepGoesOn) {
    // Placed ahead of the recording behaviours, so their journal lines prove that the step carried
    // on past the exception.
    controller->states[0].behaviours.insert(controller->states[0].behaviours.begin(),
                                            Anim::BehaviourFactory::Of<ThrowingBehaviour>());
    controller->states[0].clip.events = {{.normalizedTime = 0.0f, .function = "Hit", .text = "throw"},
                                         {.normalizedTime = 0.0f, .function = "Miss"}};
    const auto receiver = object->AddComponent<Receiver>();
    const auto second = object->AddComponent<Receiver>();
    AddAnimator(controller);
    RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"enter A 0.00", "update A 0.01"}));
    ExpectErrorLine("Exception in OnStateEntered of Scene/Hero (ThrowingBehaviour): runtime_error: entry failed");
    ExpectErrorLine("Exception in Hit of Scene/Hero (Receiver): runtime_error: hit failed");
    // The same line is expected twice because both receivers get the event, and the first one's
    // exception does not keep it from the second.
    ExpectErrorLine("Exception in Hit of Scene/Hero (Receiver): runtime_error: hit failed");
    ExpectErrorLine("Animation event Miss of A on Scene/Hero has no receiver");
    for (const auto& line : ErrorLines()) {
        // A prefix test: rfind with position 0 can match only at the start of the line. Errors in
        // callbacks must not be logged as fatal.
        EXPECT_NE(line.rfind("Fatal |", 0), 0u) << line;
    }
    EXPECT_EQ(receiver->moves.size(), 1u);
    EXPECT_EQ(second->moves.size(), 1u);
}

// The animator keeps a root of its own, starting from the object's transform, and leaves it to
// receivers to apply the movement.
TEST_F(AnimatorTest, RootMotionIsOfferedAfterTheBehavioursAndNeverMovesTheObject) {
    controller->states[0].rootVelocity = 2.0f;
    // Set before the animator is added, so that its root starts here. A yaw of 90 degrees makes
    // forward point along +x.
    object->Transform().SetPositionAndRotation({1.0f, 2.0f, 3.0f}, Eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const auto receiver = object->AddComponent<Receiver>();
    receiver->journal = journal;
    const auto animator = AddAnimator(controller);
    EXPECT_FLOAT_EQ(animator->RootPosition().x, 1.0f);
    RunFrames(2);
    EXPECT_EQ(journal->Take(), (Lines{"enter A 0.00", "update A 0.01", "move", "update A 0.02", "move"}));
    ASSERT_EQ(receiver->moves.size(), 2u);
    // The delta is that of one step, 2 * 0.01 = 0.02, not the sum. The root position adds up both
    // steps to 1.04.
    EXPECT_NEAR(receiver->moves[1].x, 0.02f, 1e-6f);
    EXPECT_NEAR(receiver->moves[1].z, 0.0f, 1e-6f);
    EXPECT_NEAR(animator->RootPosition().x, 1.04f, 1e-6f);
    EXPECT_EQ(object->Transform().Position(), (Eng::Vector3{1.0f, 2.0f, 3.0f}));

    // Moves the root by hand. With the facing back to +z and half speed, the next step adds 2 *
    // 0.01 * 0.5 = 0.01 on z and leaves x at 5.
    animator->SetRootPosition({5.0f, 0.0f, 0.0f});
    animator->SetRootRotation(Eng::Quaternion::Identity());
    animator->SetSpeed(0.5f);
    RunFrames(1);
    EXPECT_NEAR(animator->RootPosition().z, 0.01f, 1e-6f);
    EXPECT_FLOAT_EQ(animator->RootPosition().x, 5.0f);
}

// A turn on the spot turns the root once, at the first root motion of its visit, after the step's callbacks have set
// the root, and the root then moves along its new facing.
TEST_F(AnimatorTest, AStateThatTurnsTheRootTurnsItOnceAtItsFirstMoveAfterTheCallbacks) {
    controller->states[1].rootTurnDegrees = 180.0f;
    controller->states[1].rootVelocity = 2.0f;
    const auto animator = AddAnimator(controller);
    RunFrames(1);
    // The root faces +x before B is entered, so a turn of 180 degrees must leave it facing -x.
    animator->SetRootRotation(Eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    animator->Play(B);
    RunFrames(1);
    const auto facing = animator->RootRotation() * Eng::Vector3::Forward();
    EXPECT_NEAR(facing.x, -1.0f, 1e-5f);
    EXPECT_NEAR(facing.z, 0.0f, 1e-5f);
    // Read after the entry step, so that only the three later steps count: 3 * 0.02 = 0.06 towards
    // -x. A turn repeated in each step would flip the direction and miss this distance.
    const float x = animator->RootPosition().x;
    RunFrames(3);
    EXPECT_NEAR(animator->RootPosition().x, x - 0.06f, 1e-5f) << "only the entry turns it";
}

// The order comes from the scene tree, parent before child and siblings in creation order, not
// from when the animators were added.
TEST_F(AnimatorTest, AnimatorsStepInPreOrderOfTheirObjects) {
    const auto first = scene->CreateChild("First");
    const auto child = first->CreateChild("Child");
    const auto last = scene->CreateChild("Last");
    // Added in the reverse of the expected order, so stepping in order of creation would fail the
    // test.
    for (const auto& [target, tag] :
         {std::pair{last, "last "}, std::pair{child, "child "}, std::pair{first, "first "}}) {
        target->AddComponent<Anim::Animator>()->SetController(Kavu::Testing::ScriptedController(journal, tag));
    }
    RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"first enter A 0.00", "first update A 0.01", "child enter A 0.00",
                                      "child update A 0.01", "last enter A 0.00", "last update A 0.01"}));
    // Removing an object from the middle must neither skip nor repeat the ones around it.
    Eng::Destroy(child);
    RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"first update A 0.02", "last update A 0.02"}));
}

}  // namespace
