/*
 * Pins the hobo's animation data and two of its state handlers to values written out by hand. The
 * first test looks up pairs of set and parameter through Destination, which searches freshly made
 * transition tables, and then compares the total number of routes so that an unlisted one is
 * noticed too. The attack records are constants, checked row by row under a trace that names the
 * row. The last test drives the run and fall handlers directly and reads the outcome from the
 * sound log and from a velocity provider it shares with the fall handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enemies/hobos/characters/headgut/animations/parameters/HeadgutAttackParameters.h"
#include "enemies/hobos/shared/animations/HoboAnimatorStateHandlers.h"
#include "enemies/hobos/shared/animations/set_providers/HoboEnemyAnimatorSetProvider.h"
#include "enemies/hobos/shared/animations/set_transitions/HoboSetTransitions.h"
#include "enemies/hobos/shared/parameters/HoboAttackParameters.h"
#include "enemies/hobos/shared/parameters/UppercutAttackParameters.h"
#include "gameplay/positioning/VelocityProvider.h"
#include "platform/text/Enum.h"
#include "scenes/hospital_street/persons/giants/attack/parameters/PunchDownAttackParameters.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing::Enemies {
namespace {

namespace Hobos = Persons::Enemies::Hobos;
namespace Tables = Hobos::Shared::Animations::SetTransitions;
namespace Records = Hobos::Shared::Parameters;
namespace Headgut = Hobos::Characters::Headgut::Animations::Parameters;
using State = Tables::HoboState;
using Parameter = Tables::HoboParameter;
using Persons::Hits::HitEffect;
using Persons::Hits::HitPlace;
using Brask::Gameplay::Audio::FightingSoundKind;
using Brask::Gameplay::Audio::PainSoundKind;

// Adds nothing to the engine fixture but a suite name; the log that the last test reads comes from
// the base.
class HoboAnimationsTest : public EngineFixture {};

// The twelve tables are listed by hand: a new one has to be added here, or neither Destination nor
// the route total will know of it. They are made anew on each call, so a lookup cannot be affected
// by an earlier one.
std::vector<std::shared_ptr<Brask::Core::Animations::AnimatorSetTransitions<State>>> AllTables() {
    return {std::make_shared<Tables::HoboInitialSetTransitions>(),      std::make_shared<Tables::HoboRivalSetTransitions>(),
            std::make_shared<Tables::HoboAttackRivalSetTransitions>(),  std::make_shared<Tables::HoboFailRivalSetTransitions>(),
            std::make_shared<Tables::HoboHitReactRivalSetTransitions>(), std::make_shared<Tables::HoboFootballKillSetTransitions>(),
            std::make_shared<Tables::HoboFightSetTransitions>(),        std::make_shared<Tables::HoboAttackFightSetTransitions>(),
            std::make_shared<Tables::HoboForwardFightSetTransitions>(), std::make_shared<Tables::HoboBackwardFightSetTransitions>(),
            std::make_shared<Tables::HoboFailFightSetTransitions>(),    std::make_shared<Tables::HoboHitReactFightSetTransitions>()};
}

// Where a parameter fired in a set leads; a set with no table, or a parameter its table lacks, leads nowhere.
std::optional<State> Destination(State set, Parameter parameter) {
    // There are three ways out. RivalSet with Attack finds its table and gives AttackRivalSet.
    // RivalSet with Kill finds the table but no entry, and gives nullopt from inside the loop.
    // ChasmKillSet has no table in the list, so the loop runs to its end and the last return gives
    // nullopt.
    for (const auto& table : AllTables()) {
        if (table->Key() == set) {
            // Holds an answer only once TryGetDestinationSet has returned true; until then it is
            // just the value-initialised state and must not be returned.
            State destination{};
            if (table->TryGetDestinationSet(parameter, destination)) {
                return destination;
            }
            // The first table with a matching key decides. A second table under the same key would
            // never be asked, though its routes would still count in the total that the first test
            // compares.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

TEST_F(HoboAnimationsTest, EachSetLeadsByEachParameterToItsTabledSetAndTheKillAndDeathSetsLeadNowhere) {
    struct Route {
        State set;
        Parameter parameter;
        // An empty value is an expectation in its own right: the row demands that the parameter
        // leads nowhere from that set.
        std::optional<State> destination;
    };
    // Of the 45 rows, 34 name a destination and 11 expect none. Four of those 11 ask a set that
    // has a table for a parameter the table lacks: Fail, for example, leads from RivalSet to
    // FailRivalSet but not onward from there. The other seven ask sets without a table.
    // KillFightSet and DieFightSet occur only as destinations and have no row of their own.
    const std::vector<Route> routes{
        {.set = State::InitialSet, .parameter = Parameter::Run, .destination = State::RivalSet},
        {.set = State::InitialSet, .parameter = Parameter::Fight, .destination = State::FightSet},
        {.set = State::InitialSet, .parameter = Parameter::Forward, .destination = State::ForwardFightSet},
        {.set = State::InitialSet, .parameter = Parameter::Backward, .destination = State::BackwardFightSet},
        {.set = State::InitialSet, .parameter = Parameter::Attack, .destination = std::nullopt},
        {.set = State::RivalSet, .parameter = Parameter::Attack, .destination = State::AttackRivalSet},
        {.set = State::RivalSet, .parameter = Parameter::Fail, .destination = State::FailRivalSet},
        {.set = State::RivalSet, .parameter = Parameter::Kill, .destination = std::nullopt},
        {.set = State::AttackRivalSet, .parameter = Parameter::Die, .destination = State::DieRivalSet},
        {.set = State::AttackRivalSet, .parameter = Parameter::HitReact, .destination = State::HitReactRivalSet},
        {.set = State::AttackRivalSet, .parameter = Parameter::Kill, .destination = State::KillRivalSet},
        {.set = State::AttackRivalSet, .parameter = Parameter::Fail, .destination = State::FailAttackRivalSet},
        {.set = State::FailRivalSet, .parameter = Parameter::Die, .destination = State::DieRivalSet},
        {.set = State::FailRivalSet, .parameter = Parameter::HitReact, .destination = State::HitReactRivalSet},
        {.set = State::FailRivalSet, .parameter = Parameter::Kill, .destination = State::KillRivalSet},
        {.set = State::FailRivalSet, .parameter = Parameter::Fail, .destination = std::nullopt},
        {.set = State::HitReactRivalSet, .parameter = Parameter::Fight, .destination = State::FightSet},
        {.set = State::HitReactRivalSet, .parameter = Parameter::Forward, .destination = State::ForwardFightSet},
        {.set = State::HitReactRivalSet, .parameter = Parameter::Backward, .destination = State::BackwardFightSet},
        {.set = State::FootballKillSet, .parameter = Parameter::Kill, .destination = State::KillRivalSet},
        {.set = State::FightSet, .parameter = Parameter::Attack, .destination = State::AttackFightSet},
        {.set = State::FightSet, .parameter = Parameter::Fail, .destination = State::FailFightSet},
        {.set = State::FightSet, .parameter = Parameter::Run, .destination = State::InitialSet},
        {.set = State::FightSet, .parameter = Parameter::HitReact, .destination = State::HitReactFightSet},
        {.set = State::FightSet, .parameter = Parameter::Kill, .destination = State::KillFightSet},
        {.set = State::AttackFightSet, .parameter = Parameter::Forward, .destination = State::ForwardFightSet},
        {.set = State::AttackFightSet, .parameter = Parameter::Backward, .destination = State::BackwardFightSet},
        {.set = State::AttackFightSet, .parameter = Parameter::Fight, .destination = State::FightSet},
        {.set = State::AttackFightSet, .parameter = Parameter::Kill, .destination = State::KillFightSet},
        {.set = State::ForwardFightSet, .parameter = Parameter::Fight, .destination = State::FightSet},
        {.set = State::ForwardFightSet, .parameter = Parameter::Backward, .destination = State::BackwardFightSet},
        {.set = State::BackwardFightSet, .parameter = Parameter::Fight, .destination = State::FightSet},
        {.set = State::BackwardFightSet, .parameter = Parameter::Kill, .destination = std::nullopt},
        {.set = State::FailFightSet, .parameter = Parameter::HitReact, .destination = State::HitReactFightSet},
        {.set = State::FailFightSet, .parameter = Parameter::Die, .destination = State::DieFightSet},
        {.set = State::HitReactFightSet, .parameter = Parameter::Forward, .destination = State::ForwardFightSet},
        {.set = State::HitReactFightSet, .parameter = Parameter::Backward, .destination = State::BackwardFightSet},
        {.set = State::HitReactFightSet, .parameter = Parameter::Fight, .destination = State::FightSet},
        {.set = State::ChasmKillSet, .parameter = Parameter::Kill, .destination = std::nullopt},
        {.set = State::DownhillKillSet, .parameter = Parameter::Attack, .destination = std::nullopt},
        {.set = State::BrutalKillSet, .parameter = Parameter::Kill, .destination = std::nullopt},
        {.set = State::BehindKillSet, .parameter = Parameter::Kill, .destination = std::nullopt},
        {.set = State::KillRivalSet, .parameter = Parameter::Forward, .destination = std::nullopt},
        {.set = State::DieRivalSet, .parameter = Parameter::Die, .destination = std::nullopt},
        {.set = State::FailAttackRivalSet, .parameter = Parameter::Kill, .destination = std::nullopt},
    };
    // The check is an EXPECT, so one wrong route does not hide the ones after it; the trace tells
    // them apart, as in "RivalSet by Attack".
    for (const auto& route : routes) {
        SCOPED_TRACE(std::string(Platform::Text::EnumName(route.set)) + " by " +
                     std::string(Platform::Text::EnumName(route.parameter)));
        EXPECT_EQ(Destination(route.set, route.parameter), route.destination);
    }
    // The rows prove only the routes they name, so the total is there to catch an extra one. In
    // the order of AllTables the tables hold 4+2+4+3+3+1+5+4+2+1+2+3 = 34 routes, the same number
    // as the rows with a destination. A new route therefore needs both a row above and a higher
    // total here.
    std::size_t routeCount = 0;
    for (const auto& table : AllTables()) {
        routeCount += table->SetsByAnimatorParameters().size();
    }
    EXPECT_EQ(routeCount, 34U);
    // This is the set that FightSet reaches by Attack in the rows above, so the provider and that
    // table have to change together.
    EXPECT_EQ(Hobos::Shared::Animations::SetProviders::HoboEnemyAnimatorSetProvider().GetAttackFightingSet(),
              State::AttackFightSet);
}

TEST_F(HoboAnimationsTest, EachRecordAnswersItsClipsConstants) {
    // A row may leave out the members that have a default, but the record is then held to that
    // default and not excused from the check. Delay, gap and the two places have no default, so
    // each row has to spell them out; a forgotten delay or gap would quietly be compared with
    // zero. Designated initialisers must also follow the order in which the members are declared.
    struct RecordCase {
        std::shared_ptr<Persons::Attack::Parameters::IAttackParameters> record;
        float delay;
        float gap;
        HitPlace place;
        // Differs from the place that is hit in four rows: HookBody, MeleeBody and MeleeSpin hit
        // the Body but have Legs here, and Swiping hits the Head but has Body.
        HitPlace dodgePlace;
        HitEffect effect = HitEffect::Normal;
        FightingSoundKind hit = FightingSoundKind::Hit;
        // The two bite records expect BiteNeck for both sounds, so a bite sounds the same with or
        // without blood, even though only BiteZombie has the Bloody effect.
        FightingSoundKind bloodyHit = FightingSoundKind::BloodyHit;
        // Only HookZombie and KickZombie expect something other than None; both hit the Body and
        // name PlayerBody.
        PainSoundKind pain = PainSoundKind::None;
    };
    using B = FightingSoundKind;
    // Delays run from 0 to 0.65 and gaps from -0.3 to 2.4. BiteLay has the only gap below zero, so
    // code that reads a gap cannot take it to be positive. The last row is a giant's record from
    // another namespace, held to the same checks as the hobo's own.
    const std::vector<RecordCase> cases{
        {.record = std::make_shared<Records::BiteLayAttackParameters>(), .delay = 0.0f, .gap = -0.3f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head, .hit = B::BiteNeck, .bloodyHit = B::BiteNeck},
        {.record = std::make_shared<Records::BiteZombieAttackParameters>(), .delay = 0.0f, .gap = 0.7f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head, .effect = HitEffect::Bloody, .hit = B::BiteNeck,
         .bloodyHit = B::BiteNeck},
        {.record = std::make_shared<Records::HeadButtZombieAttackParameters>(), .delay = 0.0f, .gap = 0.6f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head},
        {.record = std::make_shared<Records::HookBodyAttackParameters>(), .delay = 0.0f, .gap = 1.1f,
         .place = HitPlace::Body, .dodgePlace = HitPlace::Legs},
        {.record = std::make_shared<Records::HookHeadAttackParameters>(), .delay = 0.15f, .gap = 1.3f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head},
        {.record = std::make_shared<Records::HookZombieAttackParameters>(), .delay = 0.45f, .gap = 0.8f,
         .place = HitPlace::Body, .dodgePlace = HitPlace::Body, .pain = PainSoundKind::PlayerBody},
        {.record = std::make_shared<Records::JumpKillAttackParameters>(), .delay = 0.0f, .gap = 0.0f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head},
        {.record = std::make_shared<Records::JumpKillNoLoopAttackParameters>(), .delay = 0.0f, .gap = 0.0f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head},
        {.record = std::make_shared<Records::KickFootballAttackParameters>(), .delay = 0.0f, .gap = 1.8f,
         .place = HitPlace::Body, .dodgePlace = HitPlace::Body},
        {.record = std::make_shared<Records::KickZombieAttackParameters>(), .delay = 0.4f, .gap = 1.0f,
         .place = HitPlace::Body, .dodgePlace = HitPlace::Body, .pain = PainSoundKind::PlayerBody},
        {.record = std::make_shared<Records::PunchUpZombieAttackParameters>(), .delay = 0.25f, .gap = 1.0f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head, .effect = HitEffect::Bloody},
        {.record = std::make_shared<Records::PunchZombieAttackParameters>(), .delay = 0.6f, .gap = 0.8f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head},
        {.record = std::make_shared<Records::SwipingAttackParameters>(), .delay = 0.5f, .gap = 2.3f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Body},
        {.record = std::make_shared<Records::TwoHandsZombieAttackParameters>(), .delay = 0.65f, .gap = 0.8f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head, .effect = HitEffect::Bloody},
        {.record = std::make_shared<Records::UppercutAttackParameters>(), .delay = 0.2f, .gap = 1.2f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head},
        {.record = std::make_shared<Headgut::MeleeBodyAttackParameters>(), .delay = 0.5f, .gap = 1.5f,
         .place = HitPlace::Body, .dodgePlace = HitPlace::Legs},
        {.record = std::make_shared<Headgut::MeleeHeadAttackParameters>(), .delay = 0.4f, .gap = 1.7f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head, .effect = HitEffect::Bloody},
        {.record = std::make_shared<Headgut::MeleeJumpAttackParameters>(), .delay = 0.0f, .gap = 2.4f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head},
        {.record = std::make_shared<Headgut::MeleeSpinAttackParameters>(), .delay = 0.55f, .gap = 1.6f,
         .place = HitPlace::Body, .dodgePlace = HitPlace::Legs},
        {.record = std::make_shared<Headgut::MeleeUppercutAttackParameters>(), .delay = 0.55f, .gap = 1.8f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head, .effect = HitEffect::Bloody},
        {.record = std::make_shared<Headgut::JumpPunchAttackParameters>(), .delay = 0.0f, .gap = 2.4f,
         .place = HitPlace::Head, .dodgePlace = HitPlace::Head},
        {.record = std::make_shared<Brask::HospitalStreet::Persons::Giants::Attack::Parameters::PunchDownAttackParameters>(),
         .delay = 0.0f, .gap = 1.1f, .place = HitPlace::Head, .dodgePlace = HitPlace::Head},
    };
    for (const auto& row : cases) {
        // The record's own key labels a failure, since the checks below would otherwise print bare
        // values without saying which row they belong to.
        SCOPED_TRACE(std::string(Platform::Text::EnumName(row.record->Key())));
        // EXPECT_FLOAT_EQ allows a difference of a few units in the last place, which suits
        // decimals such as 0.15 that binary floats cannot hold exactly.
        EXPECT_FLOAT_EQ(row.record->AnimationDelay(), row.delay);
        EXPECT_FLOAT_EQ(row.record->AnimationGap(), row.gap);
        EXPECT_EQ(row.record->HitPlace(), row.place);
        EXPECT_EQ(row.record->HitPlaceToDodge(), row.dodgePlace);
        EXPECT_EQ(row.record->HitEffect(), row.effect);
        // Taken once, so the three sound checks look at one and the same answer.
        const auto sounds = row.record->Sounds();
        EXPECT_EQ(sounds.HitSound(), row.hit);
        EXPECT_EQ(sounds.BloodyHitSound(), row.bloodyHit);
        EXPECT_EQ(sounds.Pain(), row.pain);
    }
}

TEST_F(HoboAnimationsTest, ARunIsHeardWhileItLastsAtTheHobosRunSpeedAndAFallFromStandingStartsAtTheFallSpeed) {
    Hobos::Shared::Animations::Base::RunHoboAnimatorStateHandler run(std::make_shared<RecordingEnemySounds>());
    // Speed and root motion are asked for before the handler has been started, so the answers do
    // not depend on a running state. The sound does: the start logs Run, the finish logs Stop, and
    // the sequence fixes that order.
    EXPECT_EQ(run.VelocityOnStart(), std::optional<float>(2.0f));
    EXPECT_TRUE(run.EnableRootMotion());
    run.HandleStateStarted();
    run.HandleStateFinished();
    ExpectSequence({{.channel = "animator", .subject = "EnemySound", .verb = "Run", .fields = {}},
                   {.channel = "animator", .subject = "EnemySound", .verb = "Stop", .fields = {}}});

    // The test keeps its own pointer to the provider that the fall handler gets, which is how it
    // sees the speed the handler writes. Nothing has set a speed yet, so the first start stands
    // for a fall from standing.
    const auto velocity = std::make_shared<Brask::Gameplay::VelocityProvider>();
    Hobos::Shared::Animations::Common::Fall::FallEnemyAnimatorStateHandler fall(velocity);
    fall.HandleStateStarted();
    // Plain equality is enough here, because 4 and 2 are exact as floats.
    EXPECT_EQ(velocity->Velocity(), 4.0f);
    // With 2 already set, the speed a run starts at, a second start of the same handler leaves 2
    // and does not raise it to 4. The fall speed stands in for a missing speed and must not
    // replace one that is there.
    velocity->SetVelocity(2.0f);
    fall.HandleStateStarted();
    EXPECT_EQ(velocity->Velocity(), 2.0f);
}

}  // namespace
}  // namespace Kavu::Testing::Enemies
