/*
 * Pins the boss's animation data: transition tables between state sets, attack parameter records
 * and state handlers. The first two tests walk arrays of expected rows and compare each row with a
 * freshly built table or record, so a changed value fails with the name of its set or clip. The
 * other two build handlers directly and read their keys, speeds and flags, or drive them through a
 * start and a finish. They need no container, because the few collaborators are recording fakes
 * passed in by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "animation/handlers/addons/PlaySoundOnStateStartAddonExecutor.h"
#include "enemies/bosses/scorpion/animations/attacks/parameters/ScorpionBossAttackParameters.h"
#include "enemies/bosses/scorpion/animations/set_transitions/ScorpionBossSetTransitions.h"
#include "enemies/bosses/scorpion/animations/state_handlers/ScorpionBossAnimatorStateHandlers.h"
#include "gameplay/scene/audio/ScorpionSoundKind.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/RecordingKinematics.h"
#include "tests/support/fakes/RecordingSounds.h"

namespace Kavu::Testing::Scorpion {
namespace {

namespace Anim = Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations;
namespace Sets = Anim::SetTransitions;
namespace Records = Anim::Attacks::Parameters;
namespace Handlers = Anim::StateHandlers;
using Brask::Gameplay::Items::Persons::Hits::HitPlace;
using Clip = Brask::Generated::Enums::Animators::Clips::AttackAnimationClip;
using Parameter = Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;
using State = Brask::Generated::Enums::Animators::States::ScorpionBossAnimatorState;

// Adds nothing to the engine fixture; the derived name only groups the tests. They still depend on
// the fixture for the event log that the sound test reads.
class ScorpionBossAnimationTablesTest : public EngineFixture {};

TEST_F(ScorpionBossAnimationTablesTest, EachSetLeadsOnlyWhereItsTableSays) {
    // One table with the set it must report as its key and its complete list of exits. The routes
    // must list every exit, since their number is compared with the table's own.
    struct Case {
        std::shared_ptr<Brask::Core::Animations::AnimatorSetTransitions<State>> table;
        State set;
        std::vector<std::pair<Parameter, State>> routes;
    };
    // The same parameter can lead to different sets depending on where it is raised. Kill leads
    // from AttackFightSet, BackwardFightSet and ForwardFightSet to KillFightSet, but from
    // FailFightSet, HitReactFightSet and KillFightSet to RageFightSet. A route therefore has to be
    // checked per table and cannot be copied from a neighbouring row.
    const Case cases[] = {
        {.table = std::make_shared<Sets::ScorpionBossInitialSetTransitions>(),
         .set = State::InitialSet,
         .routes = {{Parameter::Attack, State::BuildingSet},
                    {Parameter::Forward, State::ForwardFightSet},
                    {Parameter::Backward, State::BackwardFightSet},
                    {Parameter::Fight, State::FightSet}}},
        {.table = std::make_shared<Sets::ScorpionBossRivalSetTransitions>(),
         .set = State::RivalSet,
         .routes = {{Parameter::HitReact, State::HitReactRivalSet},
                    {Parameter::Fight, State::FightSet},
                    {Parameter::Forward, State::ForwardFightSet},
                    {Parameter::Backward, State::BackwardFightSet}}},
        {.table = std::make_shared<Sets::ScorpionBossFightSetTransitions>(),
         .set = State::FightSet,
         .routes = {{Parameter::Attack, State::AttackFightSet},
                    {Parameter::Fail, State::FailFightSet},
                    {Parameter::HitReact, State::HitReactFightSet}}},
        {.table = std::make_shared<Sets::ScorpionBossAttackFightSetTransitions>(),
         .set = State::AttackFightSet,
         .routes = {{Parameter::Forward, State::ForwardFightSet},
                    {Parameter::Backward, State::BackwardFightSet},
                    {Parameter::Fight, State::FightSet},
                    {Parameter::Kill, State::KillFightSet}}},
        {.table = std::make_shared<Sets::ScorpionBossBackwardFightSetTransitions>(),
         .set = State::BackwardFightSet,
         .routes = {{Parameter::Fight, State::FightSet}, {Parameter::Kill, State::KillFightSet}}},
        {.table = std::make_shared<Sets::ScorpionBossForwardFightSetTransitions>(),
         .set = State::ForwardFightSet,
         .routes = {{Parameter::Backward, State::BackwardFightSet},
                    {Parameter::Fight, State::FightSet},
                    {Parameter::Kill, State::KillFightSet}}},
        {.table = std::make_shared<Sets::ScorpionBossFailFightSetTransitions>(),
         .set = State::FailFightSet,
         .routes = {{Parameter::HitReact, State::HitReactFightSet},
                    {Parameter::Die, State::DieFightSet},
                    {Parameter::Kill, State::RageFightSet}}},
        {.table = std::make_shared<Sets::ScorpionBossHitReactFightSetTransitions>(),
         .set = State::HitReactFightSet,
         .routes = {{Parameter::Forward, State::ForwardFightSet},
                    {Parameter::Backward, State::BackwardFightSet},
                    {Parameter::Fight, State::FightSet},
                    {Parameter::Kill, State::RageFightSet}}},
        {.table = std::make_shared<Sets::ScorpionBossKillFightSetTransitions>(),
         .set = State::KillFightSet,
         .routes = {{Parameter::Kill, State::RageFightSet}}},
        {.table = std::make_shared<Sets::ScorpionBossRageFightSetTransitions>(),
         .set = State::RageFightSet,
         .routes = {{Parameter::Fight, State::FightSet}, {Parameter::Backward, State::BackwardFightSet}}},
    };
    // Collects the keys the tables report, so that two tables claiming the same set would leave
    // fewer keys than rows.
    std::set<State> keys;
    for (const auto& row : cases) {
        const auto name = Platform::Text::EnumName(row.set);
        EXPECT_EQ(row.table->Key(), row.set) << name;
        keys.insert(row.table->Key());
        // The size check and the lookups below work together: the lookups prove that each expected
        // route exists, and the equal size proves that there is no further one. For FightSet that
        // means Attack, Fail and HitReact and nothing else. A new transition needs a new route in
        // its row here.
        EXPECT_EQ(row.table->SetsByAnimatorParameters().size(), row.routes.size()) << name;
        for (const auto& [parameter, destination] : row.routes) {
            // Value-initialized so that a failed lookup still leaves something defined to compare.
            // The return value is checked separately, because the default state could by chance
            // equal the destination.
            State found{};
            EXPECT_TRUE(row.table->TryGetDestinationSet(parameter, found)) << name;
            EXPECT_EQ(found, destination) << name << " " << Platform::Text::EnumName(parameter);
        }
        // Dodge appears in none of the rows, so it serves as the parameter every table must refuse
        // by returning false.
        State none{};
        EXPECT_FALSE(row.table->TryGetDestinationSet(Parameter::Dodge, none)) << name;
    }
    // Ten rows must give ten distinct keys. Adding a table to the array means raising this number
    // as well.
    EXPECT_EQ(keys.size(), 10U);
}

// Each record is checked against the clip it is keyed by. Seven of the eight rows expect the head;
// ScorpSpin alone expects the legs.
TEST_F(ScorpionBossAnimationTablesTest, EightClipsStartWithoutDelayAndOnlyTheSpinIsAimedAtTheLegs) {
    // What differs between the records. The values they share, a zero delay and the normal hit
    // effect, are written once in the loop instead.
    struct Case {
        std::shared_ptr<Brask::Gameplay::Items::Persons::Attack::Parameters::IAttackParameters> record;
        Clip clip;
        float gap;
        HitPlace place;
    };
    const Case cases[] = {
        {.record = std::make_shared<Records::ScorpKickAttackParameters>(),
         .clip = Clip::ScorpKick,
         .gap = 2.2F,
         .place = HitPlace::Head},
        {.record = std::make_shared<Records::ScorpPunch2AttackParameters>(),
         .clip = Clip::ScorpPunch2,
         .gap = 1.7F,
         .place = HitPlace::Head},
        {.record = std::make_shared<Records::ScorpPunch2BackSideAttackParameters>(),
         .clip = Clip::ScorpPunch2BackSide,
         .gap = 1.9F,
         .place = HitPlace::Head},
        {.record = std::make_shared<Records::ScorpPunchAttackParameters>(),
         .clip = Clip::ScorpPunch,
         .gap = 1.9F,
         .place = HitPlace::Head},
        {.record = std::make_shared<Records::ScorpSpearAttackParameters>(),
         .clip = Clip::ScorpSpear,
         .gap = 2.1F,
         .place = HitPlace::Head},
        {.record = std::make_shared<Records::ScorpSpinAttackParameters>(),
         .clip = Clip::ScorpSpin,
         .gap = 2.0F,
         .place = HitPlace::Legs},
        {.record = std::make_shared<Records::ScorpUppercutStrongAttackParameters>(),
         .clip = Clip::ScorpUppercutStrong,
         .gap = 2.4F,
         .place = HitPlace::Head},
        {.record = std::make_shared<Records::ScorpUppercutWeakAttackParameters>(),
         .clip = Clip::ScorpUppercutWeak,
         .gap = 2.6F,
         .place = HitPlace::Head},
    };
    for (const auto& row : cases) {
        const auto name = Platform::Text::EnumName(row.clip);
        EXPECT_EQ(row.record->Key(), row.clip) << name;
        // The delay is compared exactly because zero has an exact float value, while the gaps
        // below, such as 2.2, use the comparison that tolerates rounding.
        EXPECT_EQ(row.record->AnimationDelay(), 0.0F) << name;
        EXPECT_FLOAT_EQ(row.record->AnimationGap(), row.gap) << name;
        EXPECT_EQ(row.record->HitPlace(), row.place) << name;
        // The place to dodge must equal the place that is hit, so a single column serves both
        // checks. A record where the two differ would need a second column in Case.
        EXPECT_EQ(row.record->HitPlaceToDodge(), row.place) << name;
        EXPECT_EQ(row.record->HitEffect(), Brask::Gameplay::Items::Persons::Hits::HitEffect::Normal) << name;
    }
}

// Covers the handlers that set a speed or a mode when their state starts. Walking starts at 2 and
// running at 4, and the initial set turns on both the distance detectors and root motion.
TEST_F(ScorpionBossAnimationTablesTest, TheChaseWalksTheFightRunsAndTheFallFromTheRoofKeepsAMovingBossSpeed) {
    // The whole vector is compared, so the order of the keys counts as well as their content.
    EXPECT_EQ(Handlers::WalkScorpionBossAnimatorStateHandler().Keys(),
              (std::vector<State>{State::RivalSetRun, State::ForwardFightSetForward}));
    // Compared as an optional, so a handler that gives no start speed fails here instead of
    // passing as zero.
    EXPECT_EQ(Handlers::WalkScorpionBossAnimatorStateHandler().VelocityOnStart(), std::optional<float>(2.0F));
    EXPECT_EQ(Handlers::RunScorpionBossAnimatorStateHandler().Keys(), std::vector<State>{State::FightSetRunToAttack});
    EXPECT_EQ(Handlers::RunScorpionBossAnimatorStateHandler().VelocityOnStart(), std::optional<float>(4.0F));
    const Handlers::InitialSetScorpionBossAnimatorStateHandler initial;
    EXPECT_EQ(initial.Keys(), std::vector<State>{State::InitialSet});
    EXPECT_TRUE(initial.EnableDistanceDetectorsOnStateStart());
    EXPECT_TRUE(initial.EnableRootMotion());

    // The test and the handler share this provider: the test sets a speed on it, lets the handler
    // run and reads the same field back.
    const auto velocity = std::make_shared<RecordingVelocityProvider>();
    Handlers::FallScorpionBossAnimatorStateHandler fall(velocity);
    EXPECT_EQ(fall.Keys(), std::vector<State>{State::BuildingSetFall});
    // The speed must be in place before the state starts, because the check is that the start
    // leaves it alone: 10 goes in and 10 must come out.
    velocity->velocity = 10.0F;
    fall.HandleStateStarted();
    EXPECT_EQ(velocity->velocity, 10.0F);
}

// Drives the rage handler through the add-on executor by hand, one start followed by one finish,
// and checks what reaches the audio controller.
TEST_F(ScorpionBossAnimationTablesTest, TheUnregisteredRageHandlerWouldCryOnceAtEachRageStateAndStopAtItsEnd) {
    const auto rage = std::make_shared<Handlers::RageScorpionBossAnimatorStateHandler>();
    // The count guards the whole list, while the loop below samples four states from different
    // sets. Adding or removing a rage state means changing the 11.
    EXPECT_EQ(rage->Keys().size(), 11U);
    for (const auto state : {State::BuildingSetRageTop, State::HitReactRivalSetRage, State::DieFightSetRage4,
                             State::FightSetIdleAggressiveRage2}) {
        EXPECT_NE(std::find(rage->Keys().begin(), rage->Keys().end(), state), rage->Keys().end())
            << Platform::Text::EnumName(state);
    }
    const auto sounds = std::make_shared<RecordingAudioController<Brask::Gameplay::Audio::ScorpionSoundKind>>();
    // The executor is given the handler on each call and takes only the sounds at construction, so
    // the test decides when the state starts and finishes.
    Brask::Core::Animations::Handlers::Addons::PlaySoundOnStateStartAddonExecutor<
        Brask::Gameplay::Audio::ScorpionSoundKind>
        executor(sounds);
    executor.ExecuteOnStart(rage);
    executor.ExecuteOnFinish(rage);
    // The sound is asked for with loop false, and finishing the state sends a Stop after it. The
    // order matters: a Stop logged before the PlayAsync would not match the sequence.
    ExpectSequence({{.channel = "animator",
                     .subject = "AudioController",
                     .verb = "PlayAsync",
                     .fields = {{"kind", "Rage"}, {"loop", "false"}}},
                    {.channel = "animator", .subject = "AudioController", .verb = "Stop", .fields = {}}});
    sounds->Dispose();
}

}  // namespace
}  // namespace Kavu::Testing::Scorpion
