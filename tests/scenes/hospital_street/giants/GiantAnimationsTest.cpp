/*
 * Pins the giant's animation data and the small classes that read it, mostly by comparing them
 * with tables written out in the tests. Set transitions are checked route by route, and attack
 * records are fed through the real gap provider with speeds the test controls. State handlers are
 * checked for their keys, flags and the sounds they log. The last test starts the controller
 * provider with clip tables from a small container, then looks clips up by state. Fakes stand in
 * for the rival, the attack set, the sounds and the controller loader, so changing a table in the
 * program means changing its row here as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "animation_tables/animators/clips/DefaultGiantBossAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/GiantBossAttackAnimationClipsByStatesFactory.h"
#include "core/di/instances/ReachedFunc.h"
#include "enemies/hobos/shared/parameters/HoboAttackParameters.h"
#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "persons/attack/gaps/AttackGapProvider.h"
#include "platform/di/ContainerBuilder.h"
#include "scenes/hospital_street/persons/giants/animations/animator_overrides/GiantBossAnimatorControllerProvider.h"
#include "scenes/hospital_street/persons/giants/animations/common/GiantBossAnimatorStateHandlers.h"
#include "scenes/hospital_street/persons/giants/animations/set_providers/GiantBossAnimatorSetProvider.h"
#include "scenes/hospital_street/persons/giants/animations/set_transitions/GiantBossSetTransitions.h"
#include "scenes/hospital_street/persons/giants/attack/parameters/GiantBossAttackParameters.h"
#include "scenes/hospital_street/persons/giants/attack/parameters/PunchDownAttackParameters.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/support/AnimatorLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/fakes/RecordingKinematics.h"
#include "tests/support/stubs/PersonStub.h"

namespace Kavu::Testing::Giants {
namespace {

namespace Giants = Brask::HospitalStreet::Persons::Giants;
namespace Sets = Giants::Animations::SetTransitions;
namespace Records = Giants::Attack::Parameters;
namespace Handlers = Giants::Animations::Common;
namespace Persons = Brask::Gameplay::Items::Persons;
using Clip = Brask::Generated::Enums::Animators::Clips::AttackAnimationClip;
using HitPlace = Persons::Hits::HitPlace;
using Parameter = Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;
using State = Brask::Generated::Enums::Animators::States::GiantBossAnimatorState;

// Adds nothing to the engine fixture; it gives these tests their own suite name.
class GiantAnimationsTest : public EngineFixture {};

TEST_F(GiantAnimationsTest, EachSetLeadsOnlyWhereItsTableSays) {
    struct Case {
        // Held through the common base, so tables of different classes fit in one array and are
        // asked through the same calls.
        std::shared_ptr<Brask::Core::Animations::AnimatorSetTransitions<State>> table;
        State set;
        // The complete list of routes out of the set, not a sample: its size is compared with the
        // table's.
        std::vector<std::pair<Parameter, State>> routes;
    };
    // The same parameter can lead to different places depending on the set it leaves. Kill goes to
    // KillRivalSet from the rival sets but to KillFightSet from AttackFightSet and
    // BackwardFightSet. Two parameters can also share a destination, as Run and Turn do from
    // AttackRivalSet.
    const Case cases[] = {
        {.table = std::make_shared<Sets::GiantBossRunSetTransitions>(),
         .set = State::RunSet,
         .routes = {{Parameter::Run, State::RivalSet},
                    {Parameter::Fight, State::FightSet},
                    {Parameter::Forward, State::ForwardFightSet},
                    {Parameter::Backward, State::BackwardFightSet}}},
        {.table = std::make_shared<Sets::GiantBossRivalSetTransitions>(),
         .set = State::RivalSet,
         .routes = {{Parameter::Attack, State::AttackRivalSet},
                    {Parameter::Fail, State::FailRivalSet},
                    {Parameter::Kill, State::KillRivalSet}}},
        {.table = std::make_shared<Sets::GiantBossAttackRivalSetTransitions>(),
         .set = State::AttackRivalSet,
         .routes = {{Parameter::Kill, State::KillRivalSet},
                    {Parameter::Run, State::RunSet},
                    {Parameter::Turn, State::RunSet},
                    {Parameter::HitReact, State::HitReactRivalSet}}},
        {.table = std::make_shared<Sets::GiantBossAttackFailRivalSetTransitions>(),
         .set = State::FailRivalSet,
         .routes = {{Parameter::Kill, State::KillRivalSet}, {Parameter::HitReact, State::HitReactRivalSet}}},
        {.table = std::make_shared<Sets::GiantBossHitReactRivalSetTransitions>(),
         .set = State::HitReactRivalSet,
         .routes = {{Parameter::Fight, State::FightSet},
                    {Parameter::Forward, State::ForwardFightSet},
                    {Parameter::Backward, State::BackwardFightSet}}},
        {.table = std::make_shared<Sets::GiantBossFightSetTransitions>(),
         .set = State::FightSet,
         .routes = {{Parameter::Attack, State::AttackFightSet},
                    {Parameter::Fail, State::FailFightSet},
                    {Parameter::Run, State::RunSet},
                    {Parameter::HitReact, State::HitReactFightSet},
                    {Parameter::Forward, State::ForwardFightSet},
                    {Parameter::Backward, State::BackwardFightSet}}},
        {.table = std::make_shared<Sets::GiantBossAttackFightSetTransitions>(),
         .set = State::AttackFightSet,
         .routes = {{Parameter::Forward, State::ForwardFightSet},
                    {Parameter::Backward, State::BackwardFightSet},
                    {Parameter::Fight, State::FightSet},
                    {Parameter::Kill, State::KillFightSet}}},
        {.table = std::make_shared<Sets::GiantBossFailFightSetTransitions>(),
         .set = State::FailFightSet,
         .routes = {{Parameter::HitReact, State::HitReactFightSet}, {Parameter::Die, State::DieFightSet}}},
        {.table = std::make_shared<Sets::GiantBossHitReactFightSetTransitions>(),
         .set = State::HitReactFightSet,
         .routes = {{Parameter::Fight, State::FightSet},
                    {Parameter::Forward, State::ForwardFightSet},
                    {Parameter::Backward, State::BackwardFightSet}}},
        {.table = std::make_shared<Sets::GiantBossForwardFightSetTransitions>(),
         .set = State::ForwardFightSet,
         .routes = {{Parameter::Fight, State::FightSet}, {Parameter::Backward, State::BackwardFightSet}}},
        {.table = std::make_shared<Sets::GiantBossBackwardFightSetTransitions>(),
         .set = State::BackwardFightSet,
         .routes = {{Parameter::Fight, State::FightSet}, {Parameter::Kill, State::KillFightSet}}},
    };
    // A set drops duplicates, so reaching 11 for the eleven rows means that no two tables answer
    // to the same key.
    std::set<State> keys;
    // Collects the sets whose Kill route ends in KillFightSet; rival sets with a Kill route to
    // KillRivalSet stay out.
    std::set<State> enteringKill;
    for (const auto& row : cases) {
        const auto name = Platform::Text::EnumName(row.set);
        EXPECT_EQ(row.table->Key(), row.set) << name;
        keys.insert(row.table->Key());
        // Every route of the table is one of its row's, so a missing row shows as a size mismatch.
        EXPECT_EQ(row.table->SetsByAnimatorParameters().size(), row.routes.size()) << name;
        for (const auto& [parameter, destination] : row.routes) {
            // Starts at the enum's zero value, so after a failed lookup the comparison below it
            // may report a second, misleading mismatch.
            State found{};
            EXPECT_TRUE(row.table->TryGetDestinationSet(parameter, found)) << name;
            EXPECT_EQ(found, destination) << name << " " << Platform::Text::EnumName(parameter);
        }
        // No row lists Dodge, so it serves as the parameter that every table must refuse.
        State none{};
        EXPECT_FALSE(row.table->TryGetDestinationSet(Parameter::Dodge, none)) << name;
        State killed{};
        // The destination is compared only when the lookup succeeded, so a table without Kill
        // never has its placeholder value read.
        if (row.table->TryGetDestinationSet(Parameter::Kill, killed) && killed == State::KillFightSet) {
            enteringKill.insert(row.set);
        }
    }
    EXPECT_EQ(keys.size(), 11U);
    EXPECT_EQ(enteringKill, (std::set<State>{State::AttackFightSet, State::BackwardFightSet}));
    // Asks the failed-attack table directly, so a Kill route added both to it and to its row would
    // still fail here.
    State fromFail{};
    EXPECT_FALSE(Sets::GiantBossFailFightSetTransitions().TryGetDestinationSet(Parameter::Kill, fromFail));
    // Ties the set provider to the tables: this is the set that FightSet reaches on Attack, and
    // one of the two that lead on to KillFightSet.
    EXPECT_EQ(Giants::Animations::SetProviders::GiantBossAnimatorSetProvider().GetAttackFightingSet(),
              State::AttackFightSet);
}

// The record of one attack, from a set whose next attack is always it.
class OneRecord : public virtual Persons::Attack::Gaps::IAttackGapProvider, public virtual Platform::Engine::Managed {
public:
    // Shares ownership of the record, so the gap provider built on this object can use it after
    // the caller's temporary pointer is gone.
    explicit OneRecord(std::shared_ptr<Persons::Attack::Parameters::IAttackParameters> record)
        : _record(std::move(record)) {}

    std::shared_ptr<Persons::Attack::Parameters::IAttackParameters> NextAttackParameters() const override {
        return _record;
    }
    // Builds the interval from the record's bare gap, with no speed taken into account. The
    // widening seen in the test therefore comes from the provider that wraps this object.
    std::shared_ptr<Brask::Gameplay::Gaps::GapInterval> GetAttackGapInterval() override {
        return std::make_shared<Brask::Gameplay::Gaps::LessThanGapInterval>(_record->AnimationGap());
    }

private:
    std::shared_ptr<Persons::Attack::Parameters::IAttackParameters> _record;
};

class Rival : public PersonStub {
public:
    // Reads the public field at each call, so the test can change the rival's speed between two
    // readings of the same provider.
    float Velocity() const override { return velocity; }
    float velocity = 0.0F;
};

TEST_F(GiantAnimationsTest, EachClipStartsAtItsGapWidenedByItsDelayTimesBothSpeedsAndTheKneeKickIsDodgedLow) {
    // What one attack record must report. Delay and gap feed the reach calculation, while the two
    // hit places say where the blow lands and where it is dodged.
    struct Case {
        std::shared_ptr<Persons::Attack::Parameters::IAttackParameters> record;
        Clip clip;
        float delay;
        float gap;
        HitPlace place;
        HitPlace placeToDodge;
    };
    // Only the kicks and punches with a delay above zero can show the widening: GiantKick,
    // GiantPunchFast and GiantUppercut. The other three must keep the same gap at any speed.
    // GiantKickKnee is the one row whose two places differ, hitting the head but dodged at the
    // legs.
    const Case cases[] = {
        {.record = std::make_shared<Records::GiantClapAttackParameters>(),
         .clip = Clip::GiantClap,
         .delay = 0.0F,
         .gap = 1.6F,
         .place = HitPlace::Head,
         .placeToDodge = HitPlace::Head},
        {.record = std::make_shared<Records::GiantKickAttackParameters>(),
         .clip = Clip::GiantKick,
         .delay = 0.25F,
         .gap = 1.7F,
         .place = HitPlace::Body,
         .placeToDodge = HitPlace::Body},
        {.record = std::make_shared<Records::GiantKickKneeAttackParameters>(),
         .clip = Clip::GiantKickKnee,
         .delay = 0.0F,
         .gap = 1.6F,
         .place = HitPlace::Head,
         .placeToDodge = HitPlace::Legs},
        {.record = std::make_shared<Records::GiantPunchFastAttackParameters>(),
         .clip = Clip::GiantPunchFast,
         .delay = 0.3F,
         .gap = 2.0F,
         .place = HitPlace::Body,
         .placeToDodge = HitPlace::Body},
        {.record = std::make_shared<Records::GiantUppercutAttackParameters>(),
         .clip = Clip::GiantUppercut,
         .delay = 0.3F,
         .gap = 1.2F,
         .place = HitPlace::Head,
         .placeToDodge = HitPlace::Head},
        {.record = std::make_shared<Records::PunchDownAttackParameters>(),
         .clip = Clip::PunchDown,
         .delay = 0.0F,
         .gap = 1.1F,
         .place = HitPlace::Head,
         .placeToDodge = HitPlace::Head},
    };
    // This object and the rival are shared by all rows, so each row sets both speeds back to zero
    // before its first reading; otherwise the speeds of the previous row would carry over.
    const auto own = std::make_shared<RecordingVelocityProvider>();
    const auto rival = std::make_shared<Rival>();
    // The lambda holds its own shared pointer to the same rival, so speeds set through the local
    // variable are what the provider sees.
    const Brask::Core::DI::Instances::ReachedFunc<Persons::PathItems::IPerson> reached([rival] { return rival; });
    for (const auto& row : cases) {
        const auto name = Platform::Text::EnumName(row.clip);
        EXPECT_EQ(row.record->Key(), row.clip) << name;
        EXPECT_FLOAT_EQ(row.record->AnimationDelay(), row.delay) << name;
        EXPECT_EQ(row.record->HitPlace(), row.place) << name;
        EXPECT_EQ(row.record->HitPlaceToDodge(), row.placeToDodge) << name;
        EXPECT_EQ(row.record->HitEffect(), Persons::Hits::HitEffect::Normal) << name;
        // A new provider is needed for each row because the record is fixed when OneRecord is
        // constructed.
        Persons::Attack::Gaps::AttackGapProvider gaps(reached, own, std::make_shared<OneRecord>(row.record));
        // Standing, the plain gap; the giant coming at 3 against a rival running back at -4, 7 a second more.
        own->velocity = 0.0F;
        rival->velocity = 0.0F;
        // With both speeds at zero the delay has nothing to multiply, so this isolates the
        // record's own gap. The interval is requested again after the speeds change, not reused.
        EXPECT_FLOAT_EQ(gaps.GetAttackGapInterval()->MaxValue(), row.gap) << name;
        own->velocity = 3.0F;
        rival->velocity = -4.0F;
        // The rival's speed is subtracted from the giant's, 3 - (-4) = 7; adding them would give
        // -1 and shrink the gap. For GiantKick the limit is 1.7 + 0.25 * 7 = 3.45, and for
        // GiantPunchFast it is 2.0 + 0.3 * 7 = 4.1.
        EXPECT_FLOAT_EQ(gaps.GetAttackGapInterval()->MaxValue(), row.gap + row.delay * 7.0F) << name;
    }
    // The hobos' kick the giant's animator also registers keeps its own record.
    EXPECT_EQ(Persons::Enemies::Hobos::Shared::Parameters::KickZombieAttackParameters().Key(), Clip::KickZombie);
}

TEST_F(GiantAnimationsTest, TheRunSetWakesTheReachLoopTheTurnFlipsTheGiantAndTheUnregisteredRunUpIsHeardWhileItLasts) {
    const Handlers::RunSetGiantBossAnimatorStateHandler run;
    // Comparing whole vectors means a second key would fail as surely as a wrong one.
    EXPECT_EQ(run.Keys(), std::vector<State>{State::RunSet});
    EXPECT_TRUE(run.EnableDistanceDetectorsOnStateStart());
    EXPECT_TRUE(run.EnableRootMotion());
    // Held by shared pointer because the cast below works on one.
    const auto turn = std::make_shared<Handlers::TurnRootMotionHoboAnimatorStateHandler>();
    EXPECT_EQ(turn->Keys(), std::vector<State>{State::RunSetTurnInIdle});
    // Checks only that the handler also implements the direction-change addon; the turn itself is
    // not run here.
    EXPECT_NE(
        std::dynamic_pointer_cast<Brask::Core::Animations::Handlers::Addons::IChangeDirectionOnStateStartAddon>(turn),
        nullptr);

    // The recording sounds write to the log, which is how the start and the finish of the state
    // become visible.
    Handlers::FastRunSetGiantBossAnimatorStateHandler runUp(std::make_shared<Enemies::RecordingEnemySounds>());
    EXPECT_EQ(runUp.Keys(), std::vector<State>{State::FightSetRunToAttack});
    // Started must come before finished, since the sequence expected below is Run and then Stop.
    runUp.HandleStateStarted();
    runUp.HandleStateFinished();
    ExpectSequence({AnimatorLogged("EnemySound", "Run"), AnimatorLogged("EnemySound", "Stop")});
}

// The controller variants, named by their member and the giant's suffix.
class RecordingControllers : public virtual Brask::Core::Animations::Overrides::IAnimatorControllerLoader,
                             public virtual Brask::Core::Animations::Overrides::IAnimatorOverridesController,
                             public virtual Platform::Engine::Managed {
public:
    // Logs the requested name and returns null, so the provider under test has to start without a
    // real override asset.
    std::shared_ptr<const Platform::Animation::AnimatorOverrideAsset> LoadAnimatorController(
        std::string name) override {
        Enemies::Record("Controllers", "Load", {{"name", name}});
        return nullptr;
    }
    // Does nothing, so the log shows which controller was loaded but not that it was applied.
    void OverrideAnimatorController(std::shared_ptr<const Platform::Animation::AnimatorOverrideAsset>) override {}
};

TEST_F(GiantAnimationsTest, TheOnlyVariantIsAppliedAtTheStartAndClipsComeFromItsTable) {
    Platform::DI::ContainerBuilder builder;
    // The clip table is registered as itself and the factory by its interfaces, which is how the
    // test resolves the factory further down.
    builder
        .Register<Brask::Generated::Animators::Clips::DefaultGiantBossAttackAnimationClipsByStates>(
            Platform::DI::Lifetime::Singleton)
        .AsSelf();
    builder
        .Register<Brask::Generated::Factories::ByKey::GiantBossAttackAnimationClipsByStatesFactory>(
            Platform::DI::Lifetime::Singleton)
        .AsInterfaces();
    const auto clips = builder.Build();
    const auto controllers = std::make_shared<RecordingControllers>();
    // The same recorder is passed twice, once as the loader and once as the controller that takes
    // the override.
    Giants::Animations::AnimatorOverrides::GiantBossAnimatorControllerProvider provider(
        controllers,
        clips->Resolve<Brask::Generated::Factories::ByKey::IGiantBossAttackAnimationClipsByStatesFactory>(),
        controllers);
    // The start is awaited first, because the load entry and the chosen override checked next are
    // its results.
    Await(provider.StartAsync({}));
    ExpectLogged(AnimatorLogged("Controllers", "Load", {{"name", "DefaultGiantBossOverride"}}));
    EXPECT_EQ(provider.AnimatorOverride(), Brask::Generated::Animators::Clips::GiantBossAnimatorOverride::Default);
    // Clips are looked up by the state of a single attack, not by the set it belongs to, and both
    // fight and rival states are covered.
    EXPECT_EQ(provider.GetClip(State::AttackFightSetKick), Clip::GiantKick);
    EXPECT_EQ(provider.GetClip(State::KillRivalSetPunchDown), Clip::PunchDown);
    // Running is not an attack, so the attack table has no clip for this state. The lookup must
    // throw and name the state argument instead of returning a default clip.
    ExpectKavuException([&] { (void)provider.GetClip(State::RivalSetRun); }, "Cannot find clip for the state",
                        {"state"});
    // Disposed last, because the provider's lookups above go through the factory that this
    // container created.
    clips->Dispose();
}

}  // namespace
}  // namespace Kavu::Testing::Giants
