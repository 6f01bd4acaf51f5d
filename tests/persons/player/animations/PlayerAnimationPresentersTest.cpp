/*
 * Checks the player's presenters for skins, weapons and animation, and the tables that its scope
 * holds. The skin and weapon tests compare what has changed when a call returns with what needs
 * another frame. The record tests look up attack data by the clip that the current animator
 * variant gives for a state. The table tests count what the scope resolves and reject duplicate
 * keys, and the last one sends requests through the set router and collects the sets it starts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "animation/IAnimatorSetTransitionProvider.h"
#include "animation/IAnimatorSetTransitions.h"
#include "animation/IAnimatorStateTasks.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation/overrides/IAttackAnimationClipProvider.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "gameplay/scene/audio/FightingSoundKind.h"
#include "gameplay/scene/audio/PainSoundKind.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "persons/health/hits/HitEffect.h"
#include "persons/health/hits/HitPlace.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "persons/player/skins/IPlayerSkinPresenter.h"
#include "persons/player/weapons/IWeaponController.h"
#include "platform/text/Enum.h"
#include "tests/persons/player/animations/PlayerAnimationFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

using namespace Kavu::Testing::PlayerAnimation;
namespace Anim = Kavu::Brask::Core::Animations;
namespace Parameters = Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters;
using Clip = Kavu::Brask::Generated::Enums::Animators::Clips::AttackAnimationClip;
using P = Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;
using Place = Kavu::Brask::Gameplay::Items::Persons::Hits::HitPlace;
using Effect = Kavu::Brask::Gameplay::Items::Persons::Hits::HitEffect;
using Sound = Kavu::Brask::Gameplay::Audio::FightingSoundKind;
using Pain = Kavu::Brask::Gameplay::Audio::PainSoundKind;

class PlayerAnimationPresentersTest : public PlayerAnimationFixture {
protected:
    // Returns a count and not a flag, so a variant that was set twice shows up as 2 and fails the
    // checks for exactly one switch.
    std::size_t Controllers(const std::string& controller, std::size_t from) {
        return Engine()
            .Events()
            .Find({.channel = "animator",
                   .subject = "*/Player",
                   .verb = "SetController",
                   .fields = {{"controller", controller}}},
                  from)
            .size();
    }

    std::shared_ptr<Parameters::IAttackParameters> Record(Clip clip) {
        // Searches all attack records for the clip and returns the first match. A clip without a
        // record marks the test as failed and gives null, so callers assert on the result before
        // they use it.
        for (auto& record : scope->ResolveAll<Parameters::IAttackParameters>()) {
            if (record->Key() == clip) {
                return record;
            }
        }
        ADD_FAILURE() << "No record of " << Kavu::Platform::Text::EnumName(clip);
        return nullptr;
    }
};

TEST_F(PlayerAnimationPresentersTest, TheHospitalStreetSkinDressesThePlayerArmsItWithTheSawAndCompletesAFrameLater) {
    MakePlayer();
    const auto skins = Get<Players::Skins::IPlayerSkinPresenter>();
    const auto weapons = Get<Players::Weapons::IWeaponController>();
    // Puts on the gameplay skin first, so that the street skin has something to take off. The mark
    // comes afterwards and keeps this switch out of the count below.
    Await(skins->ApplyGameplaySkinAsync(), 100);
    EXPECT_TRUE(gameplaySkin->ActiveSelf());
    EXPECT_FALSE(weapons->HasWeapon());
    const auto mark = Engine().Events().Mark();

    const auto task = skins->ApplyHospitalStreetSkinAsync();

    // No frame has run since the call, so the skin, saw and controller checks that follow show
    // work done before it returned. Only the completion waits for the next frame.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(gameplaySkin->ActiveSelf());
    EXPECT_TRUE(hospitalSkin->ActiveSelf());
    EXPECT_TRUE(saw->ActiveSelf());
    EXPECT_TRUE(weapons->HasWeapon());
    EXPECT_EQ(Controllers("GiantBossPlayerOverride", mark), 1u);
    RunFrames(1);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(PlayerAnimationPresentersTest, TakingARoadSignArmsThePlayerAndSwitchesToTheStaffRunner) {
    MakePlayer();
    const auto presenter = Get<Players::IPlayerGameplayModePresenter>();
    const auto mark = Engine().Events().Mark();

    const auto task = presenter->TakeRoadSignAsync();

    EXPECT_TRUE(roadSign->ActiveSelf());
    // The road sign must not bring the other weapon with it; HasWeapon alone could not tell the
    // two apart.
    EXPECT_FALSE(saw->ActiveSelf());
    EXPECT_TRUE(Get<Players::Weapons::IWeaponController>()->HasWeapon());
    EXPECT_EQ(Controllers("RunnerBoPlayerOverride", mark), 1u);
    // As with the skins, the weapon and the variant are in place at once and the task completes a
    // frame later.
    EXPECT_FALSE(task.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(task.IsCompleted());
    // Complete on return, with no frame in between: there is nothing here for a caller to wait
    // for.
    EXPECT_TRUE(presenter->ShowDeathEffectAsync().IsCompleted());
}

TEST_F(PlayerAnimationPresentersTest, TheScopeStartsOnTheRunnerVariantAndAnswersAttackRecordsByTheVariantsClips) {
    MakePlayer();
    // Searches from 0 because the switch happens inside MakePlayer, before a test could take a
    // mark.
    EXPECT_EQ(Controllers("RunnerPlayerOverride", 0), 1u);
    const auto clips = Get<Anim::Overrides::IAttackAnimationClipProvider<PlayerState>>();
    const auto variants = Get<Anim::Overrides::IAnimatorControllerProvider<PlayerOverride>>();

    // The key is looked up in two steps: the state gives a clip under the current variant, and the
    // clip selects the record. The Runner variant that the scope starts on gives Uppercut for this
    // state.
    const auto uppercut = Record(clips->GetClip(PlayerState::AttackDogRivalSetAttack));
    ASSERT_NE(uppercut, nullptr);
    EXPECT_EQ(uppercut->Key(), Clip::Uppercut);
    EXPECT_EQ(uppercut->AnimationDelay(), 0.2f);
    EXPECT_EQ(uppercut->AnimationGap(), 1.2f);
    EXPECT_EQ(uppercut->HitPlace(), Place::Head);

    // The same state now gives BoHitUppercut and its gap grows from 1.2 to 2.6. A clip taken
    // before a switch of variant is therefore out of date and has to be asked for again.
    variants->SetAnimatorController(PlayerOverride::FightingScorpionBossBo);
    const auto staff = Record(clips->GetClip(PlayerState::AttackDogRivalSetAttack));
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->Key(), Clip::BoHitUppercut);
    EXPECT_EQ(staff->AnimationGap(), 2.6f);

    // The state's name does not decide the attack: under GiantBoss this kick state gives
    // KnifeSlash, with that record's gap and sounds.
    variants->SetAnimatorController(PlayerOverride::GiantBoss);
    const auto slash = Record(clips->GetClip(PlayerState::AttackFightSetKickHigh));
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->Key(), Clip::KnifeSlash);
    EXPECT_EQ(slash->AnimationGap(), 1.1f);
    EXPECT_EQ(slash->Sounds().HitSound(), Sound::BiteNeck);
    EXPECT_EQ(slash->Sounds().BloodyHitSound(), Sound::BiteNeck);
    EXPECT_EQ(slash->Sounds().Pain(), Pain::None);
}

// Expected values of one attack record. A field left out of a row is still checked, against the
// default here: no delay, a normal effect and the two plain hit sounds.
struct RecordRow {
    Clip key{};
    float delay = 0.0f;
    float gap = 0.0f;
    Place place = Place::Undefined;
    Effect effect = Effect::Normal;
    // Most rows keep this pair of sounds; the knife and sword rows replace both with BiteNeck.
    Sound hit = Sound::Hit;
    Sound bloodyHit = Sound::BloodyHit;
};

TEST_F(PlayerAnimationPresentersTest, TheScopeHoldsOneRecordPerPlayerClipWithItsGapDelayPlaceEffectAndSounds) {
    MakePlayer();
    // Twenty rows, one for each clip. Adding a record to the scope without a row here fails the
    // size check below.
    const std::vector<RecordRow> rows{
        {.key = Clip::FlyingKick, .delay = 0.1f, .gap = 1.4f, .place = Place::Head, .effect = Effect::Bloody},
        {.key = Clip::FlyingPunch, .delay = 0.1f, .gap = 1.4f, .place = Place::Head, .effect = Effect::Bloody},
        {.key = Clip::JabLeft, .gap = 1.2f, .place = Place::Head},
        {.key = Clip::KickBazooka, .gap = 2.6f, .place = Place::Body},
        {.key = Clip::KickHigh, .gap = 1.3f, .place = Place::Head},
        {.key = Clip::KickLow, .gap = 1.4f, .place = Place::Legs},
        {.key = Clip::KickLowBeginning, .gap = 1.0f, .place = Place::Legs},
        {.key = Clip::PunchBody2, .gap = 1.3f, .place = Place::Body},
        {.key = Clip::PunchSuper, .gap = 1.5f, .place = Place::Body},
        {.key = Clip::BoHitBody, .gap = 2.4f, .place = Place::Body},
        {.key = Clip::BoHitCombo, .gap = 1.8f, .place = Place::Body},
        {.key = Clip::BoHitFatality, .gap = 3.4f, .place = Place::Head},
        {.key = Clip::BoHitLegs, .gap = 2.5f, .place = Place::Legs},
        {.key = Clip::BoHitSpear, .gap = 3.5f, .place = Place::Legs},
        {.key = Clip::BoHitUppercut, .gap = 2.6f, .place = Place::Head},
        {.key = Clip::KnifeSlash,
         .gap = 1.1f,
         .place = Place::Head,
         .hit = Sound::BiteNeck,
         .bloodyHit = Sound::BiteNeck},
        {.key = Clip::SwordSlashHorizontal,
         .gap = 1.0f,
         .place = Place::Body,
         .hit = Sound::BiteNeck,
         .bloodyHit = Sound::BiteNeck},
        {.key = Clip::SwordSlashInSlide,
         .delay = 0.1f,
         .gap = 2.7f,
         .place = Place::Legs,
         .hit = Sound::BiteNeck,
         .bloodyHit = Sound::BiteNeck},
        {.key = Clip::SwordUppercut,
         .gap = 1.4f,
         .place = Place::Head,
         .hit = Sound::BiteNeck,
         .bloodyHit = Sound::BiteNeck},
        {.key = Clip::Uppercut, .delay = 0.2f, .gap = 1.2f, .place = Place::Head},
    };
    const auto records = scope->ResolveAll<Parameters::IAttackParameters>();
    // Equal sizes, unique keys and a match for each row together prove a one-to-one fit: no record
    // is missing, extra or doubled.
    ASSERT_EQ(records.size(), rows.size());
    std::map<Clip, std::shared_ptr<Parameters::IAttackParameters>> byKey;
    for (const auto& record : records) {
        // `emplace` keeps the first record and reports false for a second one with the same key,
        // so the failure names the clip in question.
        EXPECT_TRUE(byKey.emplace(record->Key(), record).second) << Kavu::Platform::Text::EnumName(record->Key());
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(row.key));
        // Stops the test before `at`, which throws when the key is absent.
        ASSERT_EQ(byKey.count(row.key), 1u);
        const auto& record = *byKey.at(row.key);
        // Compared exactly, without a tolerance, so delays and gaps have to be the same float
        // values as in the rows.
        EXPECT_EQ(record.AnimationDelay(), row.delay);
        EXPECT_EQ(record.AnimationGap(), row.gap);
        EXPECT_EQ(record.HitPlace(), row.place);
        // Uses the row's `place` again: for each of these attacks the place to dodge equals the
        // place that is hit.
        EXPECT_EQ(record.HitPlaceToDodge(), row.place);
        EXPECT_EQ(record.HitEffect(), row.effect);
        EXPECT_EQ(record.Sounds().HitSound(), row.hit);
        EXPECT_EQ(record.Sounds().BloodyHitSound(), row.bloodyHit);
        EXPECT_EQ(record.Sounds().Pain(), Pain::None);
    }
}

TEST_F(PlayerAnimationPresentersTest, TheScopeHoldsTwentyTwoSetTablesOneASetAndThirteenHandlersOneAState) {
    MakePlayer();
    std::set<PlayerState> sets;
    for (const auto& table : scope->ResolveAll<Anim::IAnimatorSetTransitions<PlayerState>>()) {
        // The insert fails on a set that already has a table, so a duplicate is named here and
        // also lowers the count below.
        EXPECT_TRUE(sets.insert(table->Key()).second) << Kavu::Platform::Text::EnumName(table->Key());
    }
    EXPECT_EQ(sets.size(), 22u);
    std::set<PlayerState> states;
    const auto handlers = scope->ResolveAll<Anim::Handlers::IAnimatorStateHandler<PlayerState>>();
    EXPECT_EQ(handlers.size(), 13u);
    for (const auto& handler : handlers) {
        // A handler can serve several states: the 13 of them cover 49 between them. No state may
        // appear under two handlers, and the insert below reports one that does.
        for (const auto state : handler->Keys()) {
            EXPECT_TRUE(states.insert(state).second) << Kavu::Platform::Text::EnumName(state);
        }
    }
    EXPECT_EQ(states.size(), 49u);
}

// One route through the set tables: where the player is, what is asked for in turn and which sets
// should start.
struct RouteCase {
    PlayerState from{};
    std::vector<P> parameters{};
    // The set after each request.
    std::vector<PlayerState> sets{};
};

TEST_F(PlayerAnimationPresentersTest, ParametersWithoutAGroupRouteThePlayerThroughItsSetTables) {
    MakePlayer();
    const auto presenter = Get<Players::Animations::IPlayerAnimationPresenter>();
    const auto router = Get<Anim::IAnimatorSetTransitionProvider<PlayerState>>();
    std::vector<PlayerState> started;
    // Gathers the sets in the order in which the router starts them, so a set that is skipped,
    // repeated or out of turn changes the list.
    router->SetStarted().Subscribe([&started](PlayerState set) { started.push_back(set); });
    // Turns a parameter into the presenter call that sends it, with no hit place and a false flag
    // where the call takes them.
    const auto request = [&](P parameter) {
        switch (parameter) {
            case P::Die:
                return presenter->Die(false);
            case P::Kill:
                return presenter->Kill(false);
            case P::Forward:
                return presenter->Forward();
            case P::HitReact:
                return presenter->HitReact(Place::Undefined, false);
            // Anything not listed above is sent as a dodge, so a route with a new parameter needs
            // its own case first.
            default:
                return presenter->Dodge(Place::Undefined, false);
        }
    };
    // Each request starts from the set that the one before it reached. From RivalSet the first Die
    // leads to HitReactRivalSet, and the same Die asked again from there leads to DieRivalSet.
    for (const auto& route : std::vector<RouteCase>{
             {.from = PlayerState::RivalSet,
 .parameters = {P::Die, P::Die},
 .sets = {PlayerState::HitReactRivalSet, PlayerState::DieRivalSet}},
             {.from = PlayerState::BackwardFightSet,
             .parameters = {P::Kill, P::Forward},
             .sets = {PlayerState::KillFightSet, PlayerState::VictorySet}},
             {.from = PlayerState::DeadEndSet, .parameters = {P::HitReact}, .sets = {PlayerState::FailWallSet}},
         }) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(route.from));
        router->SetCurrentState(route.from);
        // Cleared after the current state is set, so anything that step may announce is not
        // counted as part of the route.
        started.clear();
        // Each request's state starts before the next is asked for, as in play.
        for (const auto parameter : route.parameters) {
            request(parameter);
            RunFrames(1);
        }
        // Compares the whole list, so an extra set fails as well as a missing one.
        EXPECT_EQ(started, route.sets);
    }

    router->SetCurrentState(PlayerState::HitReactFightSet);
    started.clear();
    // A hit reaction asked for in a set that is already one: the request still gives a task, but
    // the router starts no new set.
    const auto again = std::dynamic_pointer_cast<Anim::IAnimatorStateTasks<PlayerState>>(request(P::HitReact));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(started.empty());
    // `rfind` with position 0 can match only at the start, so this accepts a state of the
    // HitReactFightSet group whatever follows that prefix.
    EXPECT_EQ(Kavu::Platform::Text::EnumName(again->State()).rfind("HitReactFightSet", 0), 0u);

    router->SetCurrentState(PlayerState::DodgeRivalSet);
    // DodgeRivalSet gives no way out for Die, and the request itself throws, before a frame runs.
    // The names listed are the details expected along with the message.
    Kavu::Testing::ExpectKavuException([&] { request(P::Die); }, "State or set does not have output parameters",
                                       {"Origin", "TAnimatorState", "State", "Parameters"});
}

}  // namespace
