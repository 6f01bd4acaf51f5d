/*
 * Tests how a player hands its calls on to its parts, when its handling loop may begin, and how
 * passed awards reach the score. The fakes log under their own names while the real animator and
 * audio source log under the player's object, so a single event log gives the order across all of
 * them. Handling is held behind a gate that PlayAsync or SaveGirlAsync opens; after that, a wait
 * goes to the fake person and stays pending until the test ends it with Pass or Fail. Other waits
 * end when the test completes the source held by the fake concerned.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "animation/KavuAnimator.h"
#include "app/scores/ScoreChange.h"
#include "app/scores/ScoreProvider.h"
#include "gameplay/items/handling/NoAward.h"
#include "gameplay/positioning/HasDistanceAndDirection.h"
#include "persons/player/Player.h"
#include "persons/player/PlayerFactory.h"
#include "persons/player/sounds/PlayerRunAnimationSoundController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/Injection.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "tests/app/WidgetFixture.h"
#include "tests/persons/player/PlayerFakes.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing {
namespace {

using namespace PlayerFakes;
using Brask::Application::Scores::IScoreProvider;
using Brask::Application::Scores::ScoreChange;
using Brask::Application::Scores::ScoreProvider;
using Gameplay::Items::ItemKind;
using Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters;
using Persons::Players::Player;
using Persons::Players::PlayerFactory;
using Persons::Players::Sounds::PlayerRunAnimationSoundController;
using Platform::Engine::LogQuery;

// Checked at compile time: a change to the constructor that no longer matches the types listed in
// Inject breaks the build here instead of failing when the container resolves the factory.
static_assert(Platform::DI::Detail::ConstructibleFrom<PlayerFactory>(PlayerFactory::Inject{}));

// The fakes write to the "animator" channel whatever part they stand for, with their own name as
// subject. An empty field list asks for no particular values.
LogQuery Fake(const char* fake, const char* verb, Platform::Engine::LogFields fields = {}) {
    return {.channel = "animator", .subject = fake, .verb = verb, .fields = std::move(fields)};
}

// Matches records of the real components on the player's object, whose path ends in "/Player".
LogQuery OnPlayer(const char* channel, const char* verb, Platform::Engine::LogFields fields = {}) {
    return {.channel = channel, .subject = "*/Player", .verb = verb, .fields = std::move(fields)};
}

// A player made by its factory over fakes of its parts, except the animator wrapper over an engine animator that
// knows every player state, the running-sound component on a speaker, and the score service.
class PlayerTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        object = scene->CreateChild("Player");
        AddSpeaker(*object);
        auto controller = std::make_shared<Platform::Animation::AnimatorControllerAsset>();
        controller->name = "Player";
        // Each enum member becomes a state of the same name, so whichever PlayerState the player
        // asks for exists in the controller.
        for (const auto& member : Platform::Text::EnumMembers<PlayerState>()) {
            controller->states.push_back({.name = std::string(member.name)});
        }
        controller->defaultState = "InitialSet";
        const auto engineAnimator = object->AddComponent<Platform::Animation::Animator>();
        engineAnimator->SetController(controller);
        sounds = object->AddComponent<PlayerRunAnimationSoundController>([](PlayerRunAnimationSoundController& c) {
            c._runSound = MakeClip("Run", 1.0f);
            c._fastRunSound = MakeClip("FastRun", 1.0f);
        });
        animator = std::make_shared<Brask::Core::Animations::KavuNoRootMotionAnimator<PlayerState>>(engineAnimator);
        // Aliasing shared_ptr: it points at the transform but shares ownership of the scene
        // object, so the target cannot dangle while the fake holds it.
        lookAt->target = std::shared_ptr<Platform::Engine::Transform>(object, &object->Transform());
        // The score service goes in as a function that locks a weak pointer, so the factory does
        // not keep the service alive and gets null once it is gone. The remaining parts are the
        // same instances the tests hold, which lets a test change a fake after the player has been
        // made.
        factory = std::make_shared<PlayerFactory>(
            animator, stateAwaiter, stateProvider, lookAt, canFight, fall, std::make_shared<FakeSceneObject>(object),
            itemSetter, personFactory, runner,
            Platform::DI::Func<IScoreProvider>([weak = std::weak_ptr(score)] { return weak.lock(); }), weapon, sounds);
        player = Create();
    }

    // Every handling step a test left running ends, so no wait outlives the test.
    void TearDown() override {
        // The player is null in the test that drops it. Otherwise PlayAsync opens the gate, and
        // the frame lets a wait still held there move on to the person, where the loop below can
        // end it.
        if (player) {
            player->PlayAsync().Forget();
            RunFrames(1);
        }
        // Repeated because a test may leave more than one step pending. This has to be done before
        // the base fixture is torn down.
        while (person->HasPendingPass()) {
            person->Pass(0);
        }
        WidgetFixture::TearDown();
    }

    // The factory returns a more general type, so the result is cast back to Player and would be
    // null for anything else. The 40 is the distance that the person factory logs. Each call also
    // publishes the new player to itemSetter, replacing the one before.
    std::shared_ptr<Player> Create() {
        return std::dynamic_pointer_cast<Player>(factory->Create(PersonParameters(40.0f, 0, false, 1)));
    }

    // Counts matches from a log index on, so passing a mark leaves out what setup or earlier steps
    // logged.
    std::size_t Count(const LogQuery& query, std::size_t from) { return Engine().Events().Find(query, from).size(); }

    std::shared_ptr<Platform::Engine::SceneObject> object;
    std::shared_ptr<PlayerRunAnimationSoundController> sounds;
    std::shared_ptr<Brask::Core::Animations::KavuNoRootMotionAnimator<PlayerState>> animator;
    std::shared_ptr<FakeStateProvider> stateProvider = std::make_shared<FakeStateProvider>();
    std::shared_ptr<FakeStateAwaiter> stateAwaiter = std::make_shared<FakeStateAwaiter>();
    std::shared_ptr<FakeLookAt> lookAt = std::make_shared<FakeLookAt>();
    std::shared_ptr<FakeCanFight> canFight = std::make_shared<FakeCanFight>();
    std::shared_ptr<FakeFall> fall = std::make_shared<FakeFall>();
    std::shared_ptr<FakeItemSetter> itemSetter = std::make_shared<FakeItemSetter>();
    std::shared_ptr<FakePersonImplFactory> personFactory = std::make_shared<FakePersonImplFactory>();
    // Read from personFactory, so it must be declared after it: members are initialised in
    // declaration order. This is the core inside the players the factory makes, and its `alive`
    // flag is the player's own life.
    std::shared_ptr<FakePerson> person = personFactory->person;
    std::shared_ptr<FakeRunner> runner = std::make_shared<FakeRunner>();
    std::shared_ptr<FakeWeapon> weapon = std::make_shared<FakeWeapon>();
    // Starts at 100, so totals in the tests are 100 plus what was awarded, for example 140 after a
    // pass worth 40.
    std::shared_ptr<ScoreProvider> score = std::make_shared<ScoreProvider>(100);
    std::shared_ptr<PlayerFactory> factory;
    std::shared_ptr<Player> player;
};

TEST_F(PlayerTest, TheFactoryMakesAPlayerCoreAndPublishesEachNewPlayerAsItsScopesItemBeforeReturningIt) {
    // The core is created before the player is published, so whoever reads the published item
    // finds a complete player.
    ExpectSequence({Fake("PersonImplFactory", "Create", {{"kind", "Player"}, {"distance", "40.000000"}}),
                    Fake("ItemSetter", "Set")});
    EXPECT_TRUE(Platform::Engine::SameObject(itemSetter->set, player));

    // A second player comes from the same factory and fakes, yet it is a new object and takes over
    // the published place.
    const auto second = Create();
    EXPECT_FALSE(Platform::Engine::SameObject(second, player));
    EXPECT_TRUE(Platform::Engine::SameObject(itemSetter->set, second));
}

TEST_F(PlayerTest, TheHandlingLoopWaitsUntilPlayHasEnabledTheAnimatorAndAFrameHasPassed) {
    // The wait begins before the player is in play. Three frames pass without the person being
    // asked, so time alone does not open the gate.
    const auto passed = player->AwaitNextItemPassedAsync();
    RunFrames(3);
    ExpectNotLogged(Fake("Person", "AwaitNextItemPassedAsync"));

    const auto played = player->PlayAsync();
    // The animator is enabled inside the PlayAsync call itself, but the task is still open and the
    // gate still shut at this point.
    const auto enabled = Engine().Events().Find(OnPlayer("animator", "SetEnabled", {{"enabled", "True"}}));
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_FALSE(played.IsCompleted());
    ExpectNotLogged(Fake("Person", "AwaitNextItemPassedAsync"));

    RunFrames(1);
    EXPECT_TRUE(played.IsCompleted());
    const auto asked = Engine().Events().Find(Fake("Person", "AwaitNextItemPassedAsync"));
    ASSERT_EQ(asked.size(), 1u);
    // Pins the delay to exactly one frame: if the animator is enabled in frame 10, the person is
    // asked in frame 11.
    EXPECT_EQ(asked[0]->frame, enabled[0]->frame + 1);

    // The gate stays open: a second play does not fail, and the next wait goes straight to the loop.
    Await(player->PlayAsync());
    person->Pass(5);
    Await(passed);
    const auto next = player->AwaitNextItemPassedAsync();
    // No frame runs between the wait and this count, so the second request reached the person
    // directly.
    EXPECT_EQ(Engine().Events().Find(Fake("Person", "AwaitNextItemPassedAsync")).size(), 2u);
    person->Pass(5);
    Await(next);
}

TEST_F(PlayerTest, APlayerDroppedBeforeItCameIntoPlayTakesTheWaitForItsGateAlong) {
    const auto passed = player->AwaitNextItemPassedAsync();
    const std::weak_ptr<Player> weak = player;
    // The fake setter holds the published player too, so both references must go. The weak pointer
    // then expires although `passed` is still pending, which shows that the waiting step does not
    // own the player.
    itemSetter->set.reset();
    player.reset();
    EXPECT_TRUE(weak.expired());
    RunFrames(1);
    // The wait is left unfinished, neither completed nor cancelled, and the person is not asked
    // after the player is gone.
    EXPECT_FALSE(passed.IsCompleted());
    ExpectNotLogged(Fake("Person", "AwaitNextItemPassedAsync"));
}

TEST_F(PlayerTest, TheEndOfItsScopeEndsTheWaitAtAGateStillShutCancelled) {
    Platform::Async::CancellationSource scope;
    // Built by a factory of its own because the fixture's factory is given no cancellation token.
    // The other arguments are the fixture's parts.
    const auto scoped = std::dynamic_pointer_cast<Player>(
        std::make_shared<PlayerFactory>(
            animator, stateAwaiter, stateProvider, lookAt, canFight, fall, std::make_shared<FakeSceneObject>(object),
            itemSetter, personFactory, runner,
            Platform::DI::Func<IScoreProvider>([weak = std::weak_ptr(score)] { return weak.lock(); }), weapon, sounds,
            scope.Token())
            ->Create(PersonParameters(40.0f, 0, false, 2)));
    const auto passed = scoped->AwaitNextItemPassedAsync();
    RunFrames(1);
    EXPECT_FALSE(passed.IsCompleted());
    // The gate was not opened, so cancellation is the one thing that can end this wait, and it
    // ends as cancelled without reaching the person.
    scope.Cancel();
    RunFrames(1);
    EXPECT_TRUE(passed.IsCanceled());
    ExpectNotLogged(Fake("Person", "AwaitNextItemPassedAsync"));
}

TEST_F(PlayerTest, TheGirlsRescueShowsThePlayerAndPlaysItsStateThenOpensTheGateAtOnce) {
    player->SaveGirlAsync();
    // The order is part of the contract: the object is shown, the animator enabled, the state
    // provider initialised, and the rescue state played last.
    ExpectSequence({Fake("SceneObject", "SetSceneObjectActive", {{"value", "true"}}),
                    OnPlayer("animator", "SetEnabled", {{"enabled", "True"}}), Fake("StateProvider", "Initialize"),
                    OnPlayer("animator", "Play", {{"state", "HospitalStreetSet"}})});

    const auto passed = player->AwaitNextItemPassedAsync();
    // No frame has run since SaveGirlAsync, so this way of opening the gate lacks the one-frame
    // delay of PlayAsync.
    ExpectLogged(Fake("Person", "AwaitNextItemPassedAsync"));
    person->Pass(0);
    EXPECT_TRUE(passed.IsCompleted());
    // Opening a gate that is already open must not fail, so a normal play may follow the rescue.
    Await(player->PlayAsync());
}

TEST_F(PlayerTest, PassedAwardsCountWhileAliveEvenWorthNothingAndADeadPlayerGetsNoAward) {
    std::vector<ScoreChange> changes;
    score->ScoreChanged().Subscribe([&changes](const ScoreChange& change) { changes.push_back(change); });
    player->SaveGirlAsync();

    const auto nothing = player->AwaitNextItemPassedAsync();
    // An award of 0 is still reported as a change, (100, 0), with the total first and the amount
    // second. The caller gets back the very award object the person produced.
    const auto zero = person->Pass(0);
    EXPECT_TRUE(Platform::Engine::SameObject(Await(nothing), zero));
    const auto forty = player->AwaitNextItemPassedAsync();
    person->Pass(40);
    EXPECT_EQ(Await(forty)->Score(), 40);
    EXPECT_EQ(changes, (std::vector<ScoreChange>{ScoreChange(100, 0), ScoreChange(140, 40)}));

    const auto afterDeath = player->AwaitNextItemPassedAsync();
    // The player dies after the wait began but before the step ends, so life has to be looked at
    // when the award arrives. The 500 is then replaced by a NoAward worth 0, the total stays at
    // 140 and no third change is sent.
    person->alive = false;
    person->Pass(500);
    const auto award = Await(afterDeath);
    EXPECT_NE(std::dynamic_pointer_cast<Gameplay::Items::Handling::NoAward>(award), nullptr);
    EXPECT_EQ(award->Score(), 0);
    EXPECT_EQ(score->Score(), 140);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(PlayerTest, AFailedHandlingStepReachesTheCallerUnchangedAndAddsNothing) {
    player->SaveGirlAsync();
    const auto passed = player->AwaitNextItemPassedAsync();
    // The error has to arrive with its own type, not wrapped in another, and the score stays at
    // its starting 100.
    person->Fail(std::make_exception_ptr(Platform::Engine::InvalidOperationError("loop broke")));
    EXPECT_THROW(Await(passed), Platform::Engine::InvalidOperationError);
    EXPECT_EQ(score->Score(), 100);
}

TEST_F(PlayerTest, ThePlayerIsDetectableOnlyForLivePersonsOtherThanTheGirlWhileItLives) {
    struct Row {
        const char* name;
        ItemKind kind;
        bool personAlive;
        bool playerAlive;
        bool detectable;
    };
    // Detection needs three things at once: a kind other than Girl, a living person and a living
    // player. The hobo rows differ just in the person's life and the dog rows in the player's, so
    // each condition is seen to decide the result by itself.
    for (const auto& row : std::vector<Row>{
             {.name = "girl", .kind = ItemKind::Girl, .personAlive = true, .playerAlive = true, .detectable = false},
             {.name = "dead girl",
             .kind = ItemKind::Girl,
             .personAlive = false,
             .playerAlive = true,
             .detectable = false},
             {.name = "hobo", .kind = ItemKind::Hobo, .personAlive = true, .playerAlive = true, .detectable = true},
             {.name = "dead hobo",
             .kind = ItemKind::Hobo,
             .personAlive = false,
             .playerAlive = true,
             .detectable = false},
             {.name = "dog, player dead",
             .kind = ItemKind::Dog,
             .personAlive = true,
             .playerAlive = false,
             .detectable = false},
             {.name = "dog", .kind = ItemKind::Dog, .personAlive = true, .playerAlive = true, .detectable = true}}) {
        SCOPED_TRACE(row.name);
        const auto other = std::make_shared<FakePerson>();
        other->kind = row.kind;
        other->alive = row.personAlive;
        // `person` is the player's own core, so this sets whether the player lives; `other` is the
        // one trying to detect it.
        person->alive = row.playerAlive;
        EXPECT_EQ(player->IsDetectableFor(other), row.detectable);
    }
    person->alive = true;
}

TEST_F(PlayerTest, ItIsAPlayerWorthNothingAsAnAwardThatLeavesTheBarKindsToItsRival) {
    // The core is given a different kind and has a score of 77, so a player that merely forwarded
    // these two calls would answer Hobo and 77 instead of Player and 0.
    person->kind = ItemKind::Hobo;
    EXPECT_EQ(player->ItemKind(), ItemKind::Player);
    // Fixes the number behind the enum member, so reordering or renumbering the kinds shows up
    // here.
    EXPECT_EQ(static_cast<std::int32_t>(player->ItemKind()), 30);
    EXPECT_EQ(person->Score(), 77);
    EXPECT_EQ(player->Score(), 0);
    // A try block instead of EXPECT_THROW because the message is compared too; ADD_FAILURE is
    // reached just when the call returns normally.
    try {
        static_cast<void>(player->IssueNext({Brask::Gameplay::Timings::Pendulum::Timings::Timing::Perfect}));
        ADD_FAILURE() << "IssueNext answered";
    } catch (const Platform::Engine::NotImplementedError& error) {
        EXPECT_STREQ(error.what(), "The method or operation is not implemented.");
    }
}

TEST_F(PlayerTest, SlowMotionStopsAndSilencesTheRunBeforeItSlowsTheAnimatorAndItsFinishDoesNotReplayTheRun) {
    struct Row {
        std::int32_t percentage;
        const char* speed;
    };
    // The percentage becomes a speed factor, 50 giving 0.5 and 0 giving a full stop, which is a
    // valid request.
    for (const auto& row : std::vector<Row>{{.percentage = 50, .speed = "0.5"}, {.percentage = 0, .speed = "0"}}) {
        SCOPED_TRACE(row.percentage);
        sounds->Run();
        const auto mark = Engine().Events().Mark();
        player->SlowMotion(row.percentage);
        EXPECT_FALSE(sounds->Enabled());
        const auto stop = Engine().Events().IndexOf(OnPlayer("audio", "Stop", {{"clip", "Run"}}), mark);
        const auto speed = Engine().Events().IndexOf(OnPlayer("animator", "SetSpeed", {{"speed", row.speed}}), mark);
        // Both records must exist before their positions are compared; a missing one would make
        // the order check meaningless.
        ASSERT_NE(stop, Platform::Engine::EventLog::npos);
        ASSERT_NE(speed, Platform::Engine::EventLog::npos);
        EXPECT_LT(stop, speed);
        // A Run asked for during slow motion is ignored, because the sound component is disabled
        // until the finish.
        sounds->Run();
        EXPECT_EQ(Count(OnPlayer("audio", "Play"), mark), 0u);

        // The finish enables the component and sets the speed back to 1 once, but starts no clip.
        // Whoever wants the running sound again has to call Run, as the next row does.
        player->FinishSlowMotion();
        EXPECT_TRUE(sounds->Enabled());
        EXPECT_EQ(Count(OnPlayer("animator", "SetSpeed", {{"speed", "1"}}), mark), 1u);
        EXPECT_EQ(Count(OnPlayer("audio", "Play"), mark), 0u);
    }
}

TEST_F(PlayerTest, ARefusedSlowMotionLeavesTheRunPlayingAndTheAnimatorAtItsSpeed) {
    const auto source = object->FindComponent<Platform::Audio::AudioSource>();
    // Started once, outside the loop, so the second value also proves that the first refusal left
    // the clip playing.
    sounds->Run();
    // The values just outside the accepted range on either side. The check must come before any
    // effect: silencing the run first and throwing afterwards would leave the player mute.
    for (const std::int32_t percentage : {101, -1}) {
        SCOPED_TRACE(percentage);
        const auto mark = Engine().Events().Mark();
        const auto data = ExpectKavuException([&] { player->SlowMotion(percentage); },
                                              "Percentage must be between 0 and 100", {"percentage"});
        EXPECT_EQ(DataValue(data, "percentage"), std::to_string(percentage));
        EXPECT_TRUE(sounds->Enabled());
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(Count(OnPlayer("audio", "Stop"), mark), 0u);
        EXPECT_EQ(Count(OnPlayer("animator", "SetSpeed"), mark), 0u);
    }
}

TEST_F(PlayerTest, FightsFallsRunsAndTheStandUpGoToTheirPartsWhoseTasksTheCallerAwaits) {
    const auto rival = std::make_shared<Gameplay::HasDistanceAndDirection>(false, 30.0f);
    // A braced list is evaluated from left to right, so the log order expected below is guaranteed
    // to match the order written here.
    const std::vector<Task<>> tasks{player->GoToFightingAsync(12.5f),
                                    player->GoToFightingAsync(rival),
                                    player->GoToFightingAsync(),
                                    player->FinishFightingAsync(),
                                    player->FallAsync(Gameplay::GroundSubLevel::Zero, -2),
                                    player->RunAsync(true),
                                    player->RunAsync(),
                                    player->AwaitStandUpNearStartPointAsync()};
    // The overloads are told apart by their fields: a distance of 12.5, a rival at 30, or neither.
    // Standing up is the wait for the start of the state InitialSetRunLookBack.
    ExpectSequence({Fake("CanFight", "GoToFightingAsync", {{"distance", "12.500000"}}),
                    Fake("CanFight", "GoToFightingAsync", {{"rival", "30.000000"}}),
                    Fake("CanFight", "GoToFightingAsync"), Fake("CanFight", "FinishFightingAsync"),
                    Fake("Fall", "FallAsync", {{"subLevel", "Zero"}, {"change", "-2"}}),
                    Fake("Runner", "RunAsync", {{"lookBack", "true"}}), Fake("Runner", "RunAsync"),
                    Fake("StateAwaiter", "AwaitForStateStart", {{"state", "InitialSetRunLookBack"}})});
    for (const auto& task : tasks) {
        EXPECT_FALSE(task.IsCompleted());
    }
    // Four results finish eight tasks: the four fighting calls share one source and the two runs
    // another. No frame runs before the check, so completion passes straight through to the
    // caller.
    canFight->done.TrySetResult();
    fall->landed.TrySetResult();
    runner->ran.TrySetResult();
    stateAwaiter->started.TrySetResult();
    for (const auto& task : tasks) {
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
}

TEST_F(PlayerTest, WeaponStateTargetAndGapsAreReadFromTheirPartsAtEachCall) {
    EXPECT_FALSE(player->HasWeapon());
    // The fakes are changed after the player was made, so an answer remembered from construction
    // would be wrong here.
    weapon->hasWeapon = true;
    EXPECT_TRUE(player->HasWeapon());

    stateProvider->current = PlayerState::RunSetRun;
    EXPECT_TRUE(player->IsInState(PlayerState::RunSetRun));
    EXPECT_FALSE(player->IsInState(PlayerState::HospitalStreetSet));

    // Compares addresses: the camera must get the object's own transform, not a copy.
    EXPECT_EQ(player->CameraLookAtAndFollowTransform().get(), &object->Transform());

    person->distance = 10.0f;
    // The gap is added to the distance, 10 + 2 = 12, and the flag turns it into 10 - 2 = 8. For a
    // person facing backward the sign flips, so the same call without the flag gives 8.
    EXPECT_FLOAT_EQ(player->GetDistanceAtGap(2.0f, false), 12.0f);
    EXPECT_FLOAT_EQ(player->GetDistanceAtGap(2.0f, true), 8.0f);
    person->backward = true;
    EXPECT_FLOAT_EQ(player->GetDistanceAtGap(2.0f, false), 8.0f);
}

}  // namespace
}  // namespace Kavu::Testing
