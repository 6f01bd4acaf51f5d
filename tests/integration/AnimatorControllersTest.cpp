/*
 * Checks the animator controllers and their override variants, partly as plain data and partly by
 * playing the player's controller on a headless engine. The data tests look up states, clips,
 * transitions and clip events by name. The playing tests take a copy of the player's controller
 * without behaviours, command a state, step the engine and read the animator's Enter and Event
 * records that follow a mark in the log. Variants are looked up by path in Resources, and the
 * tests that do so register the content first.
 */
#include "content/animators/AnimatorControllers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation_tables/animators/behaviors/AnimatorBehaviors.h"
#include "animation_tables/animators/clips/DogAnimatorOverride.h"
#include "animation_tables/animators/clips/GiantBossAnimatorOverride.h"
#include "animation_tables/animators/clips/HoboAnimatorOverride.h"
#include "animation_tables/animators/clips/PlayerAnimatorOverride.h"
#include "animation_tables/animators/clips/ScorpionBossAnimatorOverride.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "content/Content.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideAsset.h"
#include "platform/animation/NameHash.h"
#include "platform/engine/Component.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Resources.h"
#include "platform/text/Enum.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace A = Kavu::Platform::Animation;
namespace B = Kavu::Brask::Generated::Animators::Behaviors;
namespace Animators = Kavu::Content::Animators;
using Controller = std::shared_ptr<const A::AnimatorControllerAsset>;

using AnimatorControllersTest = Kavu::Testing::EngineFixture;

// True when each state has exactly one behaviour and the object its factory makes is a TBehavior
// or derived from it. A controller without states passes too, which is why the callers also check
// the number of states. The size is tested first, so the first element is not read from an empty
// list.
template <class TBehavior>
bool EveryStateCarriesOnly(const A::AnimatorControllerAsset& controller) {
    for (const auto& state : controller.states) {
        if (state.behaviours.size() != 1 || !std::dynamic_pointer_cast<TBehavior>(state.behaviours[0].make())) {
            return false;
        }
    }
    return true;
}

// Returns the first state of that name, or null. The pointer leads into the controller's own list,
// so it is good just as long as the controller lives and its states are not changed; callers check
// for null before using it.
const A::AnimatorStateDefinition* FindState(const A::AnimatorControllerAsset& controller, const std::string& name) {
    for (const auto& state : controller.states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

// Pins the shape of the player's controller: the number of states, the behaviour, the clip lengths
// and the parameters. A change to the state list changes the count here and in the table of all
// characters further down.
TEST_F(AnimatorControllersTest, ThePlayersControllerHasAStatePerMemberEachWithThePlayersBehaviourAndOneSecondClips) {
    const auto controller = Animators::PlayerAnimatorController();
    ASSERT_EQ(controller->states.size(), 197u);
    EXPECT_TRUE(EveryStateCarriesOnly<B::PlayerAnimatorBehavior>(*controller));
    EXPECT_EQ(controller->defaultState, "InitialSet");
    // The take-offs are short, so that the fall, from which the landing is commanded, comes before the landing.
    const std::vector<std::string> takeOffs{"ChasmSetJump", "DownhillSetJumpDown", "ElectricFenceSetJump"};
    for (const auto& state : controller->states) {
        const bool takeOff = std::ranges::find(takeOffs, state.name) != takeOffs.end();
        // The two lengths are compared exactly, so a clip of 0.25 s would fail as either kind. A
        // new short take-off has to be added to the list above, or it is expected to last a full
        // second.
        EXPECT_EQ(state.clip.seconds, takeOff ? 0.2f : 1.0f) << state.name;
    }
    ASSERT_NE(FindState(*controller, "RunSetRun"), nullptr);
    EXPECT_TRUE(FindState(*controller, "RunSetRun")->clip.loop);
    ASSERT_NE(FindState(*controller, "ChasmSetJump"), nullptr);
    EXPECT_FALSE(FindState(*controller, "ChasmSetJump")->clip.loop);

    std::vector<std::string> parameters;
    for (const auto& parameter : controller->parameters) {
        // Mirror is the one flag; every other parameter must be an integer.
        EXPECT_EQ(parameter.type, parameter.name == "Mirror" ? A::ParameterType::Bool : A::ParameterType::Int);
        parameters.push_back(parameter.name);
    }
    // The expected list is built from the enum, so a new member is demanded of the controller
    // without a change here. Order counts in the comparison: the members as the enum lists them,
    // then Mirror at the end.
    std::vector<std::string> expected;
    for (const auto& member :
         Kavu::Platform::Text::EnumMembers<Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter>()) {
        expected.emplace_back(member.name);
    }
    expected.emplace_back("Mirror");
    EXPECT_EQ(parameters, expected);
}

// Stands in for the player's collision controller, which makes the reached hydrant or road sign react.
class CollideReceiver final : public Kavu::Platform::Engine::Component {
public:
    // The table is built once and shared by all receivers. It holds a pointer to the method and
    // not to an object, so sharing it mixes up no counts.
    const Kavu::Platform::Engine::AnimationEventTable& AnimationEvents() const override {
        static const Kavu::Platform::Engine::AnimationEventTable table{
            Kavu::Platform::Engine::AnimationEvent::Of("Collide", &CollideReceiver::Collide)};
        return table;
    }
    void Collide() { ++collisions; }

    // Counts the calls that really arrived, which the log's Event record alone would not prove.
    int collisions = 0;
};

// The player's controller without its behaviours: what is left is the asset's own motion from state to state.
std::shared_ptr<A::AnimatorControllerAsset> PlayersMotionOnly() {
    // The controller is shared and const, so the states are stripped on a copy; other tests still
    // find the behaviours on theirs.
    auto motion = std::make_shared<A::AnimatorControllerAsset>(*Animators::PlayerAnimatorController());
    for (auto& state : motion->states) {
        state.behaviours.clear();
    }
    return motion;
}

// Every state a reaction or a fight waits for that no command reaches is reached by the asset itself, within a few
// seconds of the state that a command did reach, and each state of the way is left before it reports its finish
// (at 80 % of its clip), so that a command issued on that report is looked up from the later state. The intro's
// way has three states.
TEST_F(AnimatorControllersTest, EveryStateThePlayersReactionsAwaitFollowsOnFromTheCommandedOneInBoundedTime) {
    // Names a state that a command reaches and the state that must follow with no further command.
    // The third text is used in the failure message alone, to tell which part of the game would
    // hang.
    struct Case {
        const char* commanded;
        const char* awaited;
        const char* wait;
    };
    // A long way may be split into several cases: InitialSetRunLookBack is awaited in the first
    // and commanded in the second. Two commanded states may also lead to the same awaited one, as
    // the two prop breaks and the two flying attacks do.
    const std::vector<Case> cases{
        {.commanded = "InitialSet", .awaited = "InitialSetRunLookBack", .wait = "the tutorial's intro"},
        {.commanded = "InitialSetRunLookBack", .awaited = "InitialSetGoToRunSet", .wait = "the taps let in"},
        {.commanded = "FailWallSetStop", .awaited = "FailWallSetTurnInStandUp", .wait = "the wall's failure"},
        {.commanded = "ChasmSetJump", .awaited = "ChasmSetFall", .wait = "the chasm's landing and hang"},
        {.commanded = "DownhillSetJumpDown", .awaited = "DownhillSetFall", .wait = "the downhill's landing"},
        {.commanded = "DownhillSetStumble", .awaited = "DownhillSetFallDown", .wait = "the downhill's stand-up"},
        {.commanded = "ElectricFenceSetJump", .awaited = "ElectricFenceSetFall", .wait = "the fence's landing"},
        {.commanded = "ElectricFenceSetRunToStop", .awaited = "ElectricFenceSetHitReact", .wait = "the shock"},
        {.commanded = "BrokenElectricFenceSetRunToStop",
         .awaited = "BrokenElectricFenceSetHitReact",
         .wait = "the broken fence's shock"},
        {.commanded = "PropSetStop", .awaited = "PropSetTurnToAttack", .wait = "the prop's strike"},
        {.commanded = "PropSetBreakTop", .awaited = "PropSetTurnToRun", .wait = "the prop's collect"},
        {.commanded = "PropSetBreakBottom", .awaited = "PropSetTurnToRun", .wait = "the prop's collect"},
        {.commanded = "HydrantSetAttackDropKick", .awaited = "HydrantSetRun", .wait = "the hydrant's kick"},
        {.commanded = "HydrantSetTurnToRun", .awaited = "HydrantSetGoToRunSet", .wait = "the run after the look back"},
        {.commanded = "CheckPointSetStop", .awaited = "CheckPointSetStopWalking", .wait = "the victory or search"},
        {.commanded = "AttackRivalSetPunchFlying", .awaited = "AttackRivalSetTaunt", .wait = "the runner's attack"},
        {.commanded = "AttackRivalSetKickFlying", .awaited = "AttackRivalSetTaunt", .wait = "the runner's attack"},
        {.commanded = "HitReactFightSetBody", .awaited = "HitReactFightSetIdleAggressive", .wait = "a blow taken"},
        {.commanded = "HitReactFightSetLegs", .awaited = "HitReactFightSetLegsAfter", .wait = "a blow taken"},
        {.commanded = "HitReactFightSetHead1", .awaited = "HitReactFightSetHead2", .wait = "a blow taken"},
        {.commanded = "BrokenElectricFenceSetDodge",
         .awaited = "BrokenElectricFenceSetGoToRunSet",
         .wait = "the run after the dodge"},
        {.commanded = "ChasmSetHardLanding", .awaited = "ChasmSetGoToRunSet", .wait = "the run after the chasm"},
        {.commanded = "WallSetClimb", .awaited = "WallSetGoToRunSet", .wait = "the run after the wall"},
        {.commanded = "DodgeRivalSetSlide", .awaited = "DodgeRivalSetGoToRunSet", .wait = "the run after a dodge"},
        {.commanded = "DeadEndSetTurnInRun", .awaited = "DeadEndSetGoToRunSet", .wait = "the run after a dead end"},
        {.commanded = "RoadSignSetBreakDown", .awaited = "RoadSignSetGoRunSet", .wait = "the run after the sign"},
        {.commanded = "ScorpionBossSetStumble",
         .awaited = "ScorpionBossSetGoToRunSet",
         .wait = "the flight from the boss's landing"},
        {.commanded = "HospitalStreetSet", .awaited = "HospitalStreetSetGoToRunSet", .wait = "the run at the giant"},
    };
    constexpr float FinishReported = 0.8f;
    // Stops the stepping when a transition is missing, so the case fails instead of running
    // forever. It lies well above the longest time allowed below, 2.4 s for the intro, so a way
    // that is merely too slow is still measured and reported with its target reached.
    constexpr std::int64_t LimitUs = 4'000'000;
    const auto motion = PlayersMotionOnly();
    const auto scene = Engine().CreateScene("Level");
    for (const auto& each : cases) {
        // Each case gets an object named after its commanded state, because the log query below
        // tells animators apart by path.
        const auto object = scene->CreateChild(std::string("Player") + each.commanded);
        // Some of the blows in the list raise Collide from their clips, and this gives that event
        // a method to call.
        object->AddComponent<CollideReceiver>();
        const auto animator = object->AddComponent<A::Animator>();
        animator->SetController(motion);
        // The new animator gets a frame before the command. The mark is set after Play, so
        // whatever was logged up to then, such as the entry into the default state, cannot pass
        // for the awaited entry.
        Engine().Step();
        animator->Play(A::NameHash(each.commanded));
        const auto mark = Engine().Events().Mark();
        const auto playedUs = Engine().NowUs();
        // Asks the log again at each call, from the mark on, for this object's entry into the
        // awaited state. States passed on the way do not count, so a way with steps in between is
        // measured to its end.
        const auto entered = [&] {
            return !Engine()
                        .Events()
                        .Find({"animator", object->Path(), "Enter", {{"state", each.awaited}}}, mark)
                        .empty();
        };
        // The log is asked before each step, so time stops with the frame that entered the state.
        // The measured time is therefore a whole number of frames and may exceed the true moment
        // by up to one of them.
        while (!entered() && Engine().NowUs() - playedUs < LimitUs) {
            Engine().Step();
        }
        const float seconds = static_cast<float>(Engine().NowUs() - playedUs) / 1e6f;
        EXPECT_TRUE(entered()) << each.commanded << " -> " << each.awaited << " (" << each.wait << ")";
        const auto* commanded = FindState(*motion, each.commanded);
        ASSERT_NE(commanded, nullptr) << each.commanded;
        // The view compares the characters; two plain char pointers would compare addresses.
        const bool intro = std::string_view(each.commanded) == "InitialSet";
        // The bound follows from the commanded clip. A one-second clip must be left within 1.0 *
        // 0.8 = 0.8 s, and the 0.2 s take-off ChasmSetJump within 0.16 s. The intro passes through
        // three states of one second and gets 3 * 0.8 = 2.4 s. After a timeout the measured time
        // is at least 4 s, so this check fails along with the one above.
        EXPECT_LT(seconds, commanded->clip.seconds * FinishReported * (intro ? 3.0f : 1.0f))
            << each.commanded << " is left only after it reports its finish";
        // Removes the animator so that it does not go on playing, and logging, during the cases
        // that follow.
        Kavu::Platform::Engine::Destroy(object);
    }
}

// The hydrant breaks and the road sign falls only on the player's Collide: the chasing boss's discharge waits for
// the broken hydrant, the staff for the fallen sign. It must come while the blow still plays, before the run that
// follows on.
TEST_F(AnimatorControllersTest, TheBlowsAtAHydrantAndARoadSignCollideBeforeTheRunThatFollows) {
    // The blow is the commanded state, and followOn is the run whose entry sets the latest moment
    // for the Collide.
    struct Case {
        const char* blow;
        const char* followOn;
    };
    const auto motion = PlayersMotionOnly();
    const auto scene = Engine().CreateScene("Level");
    for (const auto& each : std::vector<Case>{{.blow = "HydrantSetAttackDropKick", .followOn = "HydrantSetRun"},
                                              {.blow = "RoadSignSetBreakDown", .followOn = "RoadSignSetGoRunSet"}}) {
        SCOPED_TRACE(each.blow);
        const auto object = scene->CreateChild(std::string("Player") + each.blow);
        const auto receiver = object->AddComponent<CollideReceiver>();
        const auto animator = object->AddComponent<A::Animator>();
        animator->SetController(motion);
        Engine().Step();
        // Here the mark comes before Play, so that nothing the command itself may log is lost from
        // the comparison of positions.
        const auto mark = Engine().Events().Mark();
        animator->Play(A::NameHash(each.blow));
        const Kavu::Platform::Engine::LogQuery followedOn{"animator", object->Path(), "Enter", {{"state", each.followOn}}};
        // Runs until the follow-on state is entered, with 240 frames as a limit so that a missing
        // transition ends in a failure. Everything the blow raised on the way is in the log by
        // then.
        for (int frame = 0; frame < 240 && Engine().Events().IndexOf(followedOn, mark) == Kavu::Platform::Engine::EventLog::npos;
             ++frame) {
            Engine().Step();
        }
        const auto entered = Engine().Events().IndexOf(followedOn, mark);
        // Must stop the test here: with no entry found there would be no position to compare with,
        // and the check of the order would mean nothing.
        ASSERT_NE(entered, Kavu::Platform::Engine::EventLog::npos);
        // The query also names the state, so a Collide raised by some other state's clip is not
        // taken for the blow's.
        const auto collided = Engine().Events().IndexOf(
            {"animator", object->Path(), "Event", {{"function", "Collide"}, {"state", each.blow}}}, mark);
        // Positions in the log stand for order in time, so this holds even when both records fall
        // in the same frame.
        EXPECT_LT(collided, entered);
        // The log shows that the clip raised the event, the counter that it reached the component,
        // and exactly once.
        EXPECT_EQ(receiver->collisions, 1);
        Kavu::Platform::Engine::Destroy(object);
    }
}

// A fighter out of its place walks there, forward or back, until the gap to the place is small enough: each
// fighter's two steps move it, in opposite ways, or the fight's next exchange never starts.
TEST_F(AnimatorControllersTest, EachFightersStepsIntoItsPlaceMoveItForwardAndBack) {
    struct Case {
        const char* fighter;
        Controller controller;
    };
    for (const auto& each : std::vector<Case>{{.fighter = "player", .controller = Animators::PlayerAnimatorController()},
                                              {.fighter = "hobo", .controller = Animators::HoboAnimatorController()},
                                              {.fighter = "scorpion boss",
                                               .controller = Animators::ScorpionBossAnimatorController()}}) {
        SCOPED_TRACE(each.fighter);
        const auto* forward = FindState(*each.controller, "ForwardFightSetForward");
        const auto* backward = FindState(*each.controller, "BackwardFightSetBackward");
        ASSERT_NE(forward, nullptr);
        ASSERT_NE(backward, nullptr);
        EXPECT_GT(forward->rootVelocity, 0.0f);
        EXPECT_LT(backward->rootVelocity, 0.0f);
    }
}

// The boss's strike at the player lands through its clip's Hit, and the fight waits for the player's hit reaction
// after it: each variant's attack and kill states carry the dodge and the hit naming their clip.
TEST_F(AnimatorControllersTest, TheScorpionBosssVariantsStrikeThroughTheirClipTablesHits) {
    Kavu::Content::RegisterAll(Engine());
    // All three variants must carry the same two strikes, each with the same clip name, so the
    // inner pairs are checked against every one of them.
    for (const auto* name : {"NoBoScorpionBossOverride", "BoScorpionBossOverride", "ElectricScorpionBossOverride"}) {
        SCOPED_TRACE(name);
        const auto variant = Kavu::Platform::Scenes::Resources::Find<const A::AnimatorOverrideAsset>(
            std::string("AnimatorOverrides/") + name);
        ASSERT_NE(variant, nullptr);
        EXPECT_EQ(variant->clips.size(), 8U);
        for (const auto& [stateName, clip] : {std::pair{"AttackFightSetPunch2", "ScorpPunch2"},
                                              std::pair{"KillFightSetKill", "ScorpKick"}}) {
            const std::string state = stateName;
            const auto found = std::ranges::find_if(variant->clips, [&](const auto& each) { return each.state == state; });
            // The iterator is dereferenced in the next lines, so a missing state must end the test
            // here.
            ASSERT_NE(found, variant->clips.end()) << state;
            // Asks for exactly two events, which also makes the two fixed positions below valid.
            // Adding an event to one of these clips means changing this test.
            ASSERT_EQ(found->clip.events.size(), 2U) << state;
            EXPECT_EQ(found->clip.events[0].function, "Dodge");
            // The Hit stands second, after the Dodge, and its text carries the name of the attack
            // clip.
            EXPECT_EQ(found->clip.events[1].function, "Hit");
            EXPECT_EQ(found->clip.events[1].text, clip);
        }
    }
}

// Every hit a clip raises, on a character's own controller or in any of its variants, names the attack clip whose
// record the struck side reads: an empty or unknown name fails the strike (a dog's bite once hit nobody).
TEST_F(AnimatorControllersTest, EveryHitOfEveryCharacterAndVariantNamesAnAttackClip) {
    namespace C = Kavu::Brask::Generated::Animators::Clips;
    using Clip = Kavu::Brask::Generated::Enums::Animators::Clips::AttackAnimationClip;
    Kavu::Content::RegisterAll(Engine());
    // Counts the Hit events seen over controllers and variants together, so that the end of the
    // test can tell whether anything was checked.
    std::size_t hits = 0;
    // Looks at Hit events and passes over all others. The text must parse as a member of the
    // attack clip enum; the place is given for the failure message, which quotes the text so that
    // an empty name can be seen.
    const auto check = [&](const std::string& where, const std::vector<A::AnimationEventDefinition>& events) {
        for (const auto& event : events) {
            Clip clip{};
            if (event.function == "Hit") {
                ++hits;
                EXPECT_TRUE(Kavu::Platform::Text::TryParseEnum(event.text, clip)) << where << ": '" << event.text << "'";
            }
        }
    };
    // These are the clips that the characters' own controllers carry; the variants' replacements
    // are kept in separate assets and are checked after them.
    for (const auto& controller : {Animators::PlayerAnimatorController(), Animators::HoboAnimatorController(),
                                   Animators::ScorpionBossAnimatorController(), Animators::GiantBossAnimatorController(),
                                   Animators::DogAnimatorController(), Animators::GirlAnimatorController()}) {
        for (const auto& state : controller->states) {
            check(controller->name + " " + state.name, state.clip.events);
        }
    }
    std::vector<std::string> variants;
    // The argument is there just to give the enum type, and its value is not used. Each member's
    // name plus the suffix makes the variant's name, so a member Mara with "HoboOverride" gives
    // MaraHoboOverride. A member added to one of these enums is thus checked without a change
    // here.
    const auto addVariants = [&]<class TOverride>(TOverride, const char* suffix) {
        for (const auto& member : Kavu::Platform::Text::EnumMembers<TOverride>()) {
            variants.push_back(std::string(member.name) + suffix);
        }
    };
    addVariants(C::PlayerAnimatorOverride{}, "PlayerOverride");
    addVariants(C::HoboAnimatorOverride{}, "HoboOverride");
    addVariants(C::ScorpionBossAnimatorOverride{}, "ScorpionBossOverride");
    addVariants(C::GiantBossAnimatorOverride{}, "GiantBossOverride");
    addVariants(C::DogAnimatorOverride{}, "DogOverride");
    for (const auto& name : variants) {
        const auto variant =
            Kavu::Platform::Scenes::Resources::Find<const A::AnimatorOverrideAsset>(A::AnimatorOverrideAsset::ResourcePath(name));
        // Also demands that every enum member has an asset: a name without one stops the test and
        // is shown.
        ASSERT_NE(variant, nullptr) << name;
        for (const auto& override : variant->clips) {
            check(name + " " + override.state, override.clip.events);
        }
    }
    // Without this the test would pass if no clip raised a Hit at all, since the loops would then
    // have nothing to check.
    EXPECT_GT(hits, 0U);
}

// A hobo's jump kill strikes with `Attack` from its fall, so the fall must be current before the jump lands: the
// chasm's jump of 3 units at 5 units a second lands 0.6 s after its take-off (the downhill's sooner or later alike).
TEST_F(AnimatorControllersTest, AHobosJumpKillsFallBeforeTheirJumpLands) {
    const auto& hobo = *Animators::HoboAnimatorController();
    for (const auto& [jumpName, fallName] : {std::pair{"ChasmKillSetJump", "ChasmKillSetFall"},
                                             std::pair{"DownhillKillSetJumpDown", "DownhillKillSetFall"}}) {
        const std::string jump = jumpName;
        const std::string fall = fallName;
        SCOPED_TRACE(jump);
        const auto* state = FindState(hobo, jump);
        ASSERT_NE(state, nullptr);
        // The transition is matched by both ends, so another way out of the jump is not mistaken
        // for the one into the fall.
        const auto found = std::ranges::find_if(
            hobo.transitions, [&](const auto& each) { return each.from == jump && each.to == fall; });
        ASSERT_NE(found, hobo.transitions.end());
        // A transition may have no exit time; the value is read in the next line, so its presence
        // is a condition for going on.
        ASSERT_TRUE(found->exitTime.has_value());
        // The exit time is a fraction of the clip, so it is multiplied by the clip's seconds, and
        // the blend into the fall is added on top. With a one-second clip, an exit time of 0.5
        // would leave less than 0.1 s for the blend.
        EXPECT_LT(*found->exitTime * state->clip.seconds + found->duration, 0.6f);
    }
}

// Looping is decided from the state's name alone. RunSetRunLookBack and FightSetIdleAggressive
// contain Run and Idle but must not loop, and neither must RunSet, where the word belongs to the
// set. Finding the word somewhere in the name is therefore not enough.
TEST_F(AnimatorControllersTest, OnlyRunningIdlingWalkingAndStaringStatesLoop) {
    struct Case {
        const char* name;
        bool loops;
    };
    for (const auto& each : std::vector<Case>{{.name = "RunSetRun", .loops = true},
                                              {.name = "FightSetIdle", .loops = true},
                                              {.name = "KillSetWalk", .loops = true},
                                              {.name = "RunSetStaring", .loops = true},
                                              {.name = "RunSetRunLookBack", .loops = false},
                                              {.name = "FightSetIdleAggressive", .loops = false},
                                              {.name = "RunSet", .loops = false},
                                              {.name = "ChasmSetJump", .loops = false}}) {
        // The static rule is asked directly, with no controller, so the names need not belong to
        // one character.
        EXPECT_EQ(Animators::LoopsByName(each.name), each.loops) << each.name;
    }
}

TEST_F(AnimatorControllersTest, EachCharactersControllerStartsInItsSetAndCarriesItsOwnBehaviourOnEveryState) {
    struct Case {
        Controller controller;
        // Worked out while the table is built, because the behaviour type is a template argument
        // and cannot be kept in a field for the loop to use.
        bool ownBehaviours;
        std::size_t states;
        const char* defaultState;
    };
    // The counts are exact, so adding or removing a state in any of these controllers needs a
    // change here. The default state differs between characters: the giant boss and the dog start
    // in RunSet, the girl in StreetSet.
    const std::vector<Case> cases{
        {.controller = Animators::PlayerAnimatorController(),
         .ownBehaviours = EveryStateCarriesOnly<B::PlayerAnimatorBehavior>(*Animators::PlayerAnimatorController()),
         .states = 197,
         .defaultState = "InitialSet"},
        {.controller = Animators::HoboAnimatorController(),
         .ownBehaviours = EveryStateCarriesOnly<B::HoboAnimatorBehavior>(*Animators::HoboAnimatorController()),
         .states = 73,
         .defaultState = "InitialSet"},
        {.controller = Animators::ScorpionBossAnimatorController(),
         .ownBehaviours =
             EveryStateCarriesOnly<B::ScorpionBossAnimatorBehavior>(*Animators::ScorpionBossAnimatorController()),
         .states = 59,
         .defaultState = "InitialSet"},
        {.controller = Animators::GiantBossAnimatorController(),
         .ownBehaviours =
             EveryStateCarriesOnly<B::GiantBossAnimatorBehavior>(*Animators::GiantBossAnimatorController()),
         .states = 52,
         .defaultState = "RunSet"},
        {.controller = Animators::DogAnimatorController(),
         .ownBehaviours = EveryStateCarriesOnly<B::DogAnimatorBehavior>(*Animators::DogAnimatorController()),
         .states = 15,
         .defaultState = "RunSet"},
        {.controller = Animators::GirlAnimatorController(),
         .ownBehaviours = EveryStateCarriesOnly<B::GirlAnimatorBehavior>(*Animators::GirlAnimatorController()),
         .states = 11,
         .defaultState = "StreetSet"},
        {.controller = Animators::HospitalWardPlayerAnimatorController(),
         .ownBehaviours = EveryStateCarriesOnly<B::HospitalWardPlayerAnimatorBehavior>(
             *Animators::HospitalWardPlayerAnimatorController()),
         .states = 3,
         .defaultState = "HospitalWardSet"},
        {.controller = Animators::HospitalWardGirlAnimatorController(),
         .ownBehaviours = EveryStateCarriesOnly<B::HospitalWardGirlAnimatorBehavior>(
             *Animators::HospitalWardGirlAnimatorController()),
         .states = 5,
         .defaultState = "WardSet"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.controller->name);
        EXPECT_TRUE(each.ownBehaviours);
        EXPECT_EQ(each.controller->states.size(), each.states);
        EXPECT_EQ(each.controller->defaultState, each.defaultState);
        // The default is stored as a name, which could match no state; this makes sure that it
        // leads to one.
        EXPECT_NE(FindState(*each.controller, each.defaultState), nullptr);
    }
}

TEST_F(AnimatorControllersTest, TheSixteenVariantsResolveUnderTheirNamesOverTheirCharactersOneController) {
    Kavu::Content::RegisterAll(Engine());
    struct Case {
        // The name serves twice, as the last part of the resource path and as the name that the
        // asset itself must carry.
        const char* name;
        Controller controller;
    };
    // The player, hobo and scorpion controllers are each the base of several variants, so they are
    // fetched once and shared between the cases.
    const auto player = Animators::PlayerAnimatorController();
    const auto hobo = Animators::HoboAnimatorController();
    const auto scorpion = Animators::ScorpionBossAnimatorController();
    for (const auto& each : std::vector<Case>{
             {.name = "RunnerPlayerOverride", .controller = player},
             {.name = "RunnerBoPlayerOverride", .controller = player},
             {.name = "FightingScorpionBossPlayerOverride", .controller = player},
             {.name = "FightingScorpionBossBoPlayerOverride", .controller = player},
             {.name = "FightingElectricScorpionBossPlayerOverride", .controller = player},
             {.name = "GiantBossPlayerOverride", .controller = player},
             {.name = "PredatorHoboOverride", .controller = hobo},
             {.name = "MaraHoboOverride", .controller = hobo},
             {.name = "HeadgutHoboOverride", .controller = hobo},
             {.name = "BifaceHoboOverride", .controller = hobo},
             {.name = "NoBoScorpionBossOverride", .controller = scorpion},
             {.name = "BoScorpionBossOverride", .controller = scorpion},
             {.name = "ElectricScorpionBossOverride", .controller = scorpion},
             {.name = "DefaultGiantBossOverride", .controller = Animators::GiantBossAnimatorController()},
             {.name = "DefaultGirlOverride", .controller = Animators::GirlAnimatorController()},
             {.name = "ZombieDogOverride", .controller = Animators::DogAnimatorController()},
         }) {
        SCOPED_TRACE(each.name);
        const auto variant = Kavu::Platform::Scenes::Resources::Find<const A::AnimatorOverrideAsset>(
            std::string("AnimatorOverrides/") + each.name);
        ASSERT_NE(variant, nullptr);
        EXPECT_EQ(variant->name, each.name);
        // Compares addresses, not contents: a variant must lie over the very object that the
        // controller function returns. That function must therefore hand out one shared instance
        // at every call; a fresh but equal copy would fail here.
        EXPECT_EQ(variant->baseController.get(), each.controller.get());
    }
}

// An enemy's blows land only through its clips' hits: the strikes of a runner exchange and of a fight wait for them,
// and the hit names the clip whose record it reads.
TEST_F(AnimatorControllersTest, AnEnemysVariantStrikesThroughAHitNamingItsClip) {
    Kavu::Content::RegisterAll(Engine());
    struct Case {
        const char* variant;
        const char* state;
        const char* clip;
    };
    // The default giant boss appears three times because its strikes sit in different kinds of
    // state: an attack on a rival, a kill and a fight blow. Each of them needs its own Hit with
    // its own clip name.
    for (const auto& each : std::vector<Case>{
             {.variant = "MaraHoboOverride", .state = "AttackRivalSetAttack1", .clip = "PunchZombie"},
             {.variant = "DefaultGiantBossOverride", .state = "AttackRivalSetUppercut", .clip = "GiantUppercut"},
             {.variant = "DefaultGiantBossOverride", .state = "KillRivalSetPunchDown", .clip = "PunchDown"},
             {.variant = "DefaultGiantBossOverride", .state = "AttackFightSetKickKnee", .clip = "GiantKickKnee"},
         }) {
        SCOPED_TRACE(std::string(each.variant) + " " + each.state);
        const auto variant = Kavu::Platform::Scenes::Resources::Find<const A::AnimatorOverrideAsset>(
            std::string("AnimatorOverrides/") + each.variant);
        ASSERT_NE(variant, nullptr);
        const auto clip =
            std::ranges::find_if(variant->clips, [&](const A::ClipOverride& o) { return o.state == each.state; });
        // The clip's events are read next, so a state that the variant does not override has to
        // end the test here.
        ASSERT_NE(clip, variant->clips.end());
        const auto& events = clip->clip.events;
        // One matching Hit is enough, wherever it stands among the clip's events. That is looser
        // than the scorpion boss's test, which fixes both the number and the order of the events.
        EXPECT_TRUE(std::ranges::any_of(
            events, [&](const A::AnimationEventDefinition& e) { return e.function == "Hit" && e.text == each.clip; }));
    }
}

}  // namespace
