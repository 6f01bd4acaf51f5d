/*
 * Checks which bar kind each enemy's provider issues from the timings of earlier exchanges and
 * from the state of the fight. The hobo providers share one counterattack provider that looks for
 * two perfect timings at the end of the list. The scorpion's provider reads its presenter and
 * then, when not electric, the player, and draws from queues or a set. Providers are stateful
 * across calls, so each scorpion test builds its own and the order of its IssueNext calls matters.
 * Stub members that throw turn an unexpected read into a failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/di/Func.h"
#include "platform/engine/Errors.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/stubs/PlayerStub.h"
#include "timing/pendulum/providers/bosses/GiantBossFightingPendulumKindProvider.h"
#include "timing/pendulum/providers/bosses/ScorpionFightingPendulumKindProvider.h"
#include "timing/pendulum/providers/hobos/CounterattackFightingPendulumKindProvider.h"
#include "timing/pendulum/providers/hobos/HoboFightingPendulumKindProviders.h"

namespace {

namespace Pendulum = Kavu::Brask::Gameplay::Timings::Pendulum;
namespace Providers = Pendulum::Providers;
namespace Scorpion = Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion;
using Kavu::Platform::Text::EnumName;
using Pendulum::PendulumKind;
using Pendulum::Timings::Timing;

// Answers the weapon question and leaves the rest of the stub as it is, so a provider that asks
// the player anything else makes the test fail.
class UnarmedOrArmedPlayer : public Kavu::Testing::PlayerStub {
public:
    explicit UnarmedOrArmedPlayer(bool hasWeapon) : _hasWeapon(hasWeapon) {}
    bool HasWeapon() const override { return _hasWeapon; }

private:
    bool _hasWeapon;
};

// Lets a provider ask whether the scorpion is electric and nothing more: the remaining members
// throw, which would expose a provider that starts effects while choosing a kind.
class ElectricOrNotPresenter : public virtual Scorpion::Presenters::IScorpionBossPresenter,
                               public virtual Kavu::Platform::Engine::Managed {
public:
    bool IsElectric() const override { return electric; }
    bool IsOnTopOfBuilding() const override { throw Kavu::Platform::Engine::NotImplementedError(); }
    Kavu::Platform::Async::Task<> RageAsync() override { throw Kavu::Platform::Engine::NotImplementedError(); }
    Kavu::Platform::Async::Task<> ShowEffectAsync() override { throw Kavu::Platform::Engine::NotImplementedError(); }
    void ShowElectricSurface(bool) override { throw Kavu::Platform::Engine::NotImplementedError(); }
    Kavu::Platform::Async::Task<> TurnOffElectricAsync() override {
        throw Kavu::Platform::Engine::NotImplementedError();
    }

    // Public so that a test can flip it between two exchanges of the same provider.
    bool electric = false;
};

// Labels a failing case in the trace. Each name is followed by a blank, and an empty list gives an
// empty label.
std::string Names(const std::vector<Timing>& timings) {
    std::string text;
    for (const auto timing : timings) {
        text += EnumName(timing) + " ";
    }
    return text;
}

class FightingPendulumKindProvidersTest : public Kavu::Testing::EngineFixture {
protected:
    // Builds a new provider with fresh kind sets on each call, but hands it the fixture's
    // presenter, so a later change of `electric` reaches a provider already built. The lambda
    // holds the player by shared pointer and keeps it alive as long as the function lives.
    std::shared_ptr<Providers::Bosses::ScorpionFightingPendulumKindProvider> ScorpionProvider(
        std::shared_ptr<Kavu::Brask::Gameplay::Items::Persons::Players::IPlayer> player) {
        return std::make_shared<Providers::Bosses::ScorpionFightingPendulumKindProvider>(
            Kavu::Platform::DI::Func<Kavu::Brask::Gameplay::Items::Persons::Players::IPlayer>(
                [player] { return player; }),
            std::make_shared<Providers::Bosses::ScorpionBoFightingPendulumKindSets>(), presenter);
    }

    std::shared_ptr<ElectricOrNotPresenter> presenter = std::make_shared<ElectricOrNotPresenter>();
};

TEST_F(FightingPendulumKindProvidersTest, AHoboAnswersTwoPerfectExchangesInARowWithTheFastestBar) {
    struct Case {
        std::vector<Timing> timings;
        bool counterattack;
    };
    // The last two timings decide. Bad, Perfect, Perfect counts because the streak ends the list,
    // while Perfect, Perfect, Normal does not, as the latest exchange broke it. Lists of none or
    // one are too short and must be handled without reading past their start.
    const std::vector<Case> cases{
        {.timings = {}, .counterattack = false},
        {.timings = {Timing::Perfect}, .counterattack = false},
        {.timings = {Timing::Perfect, Timing::Perfect}, .counterattack = true},
        {.timings = {Timing::Perfect, Timing::Perfect, Timing::Normal}, .counterattack = false},
        {.timings = {Timing::Bad, Timing::Perfect, Timing::Perfect}, .counterattack = true},
        {.timings = {Timing::Perfect, Timing::Bad, Timing::Perfect}, .counterattack = false},
    };
    const auto counterattack = std::make_shared<Providers::Hobos::CounterattackFightingPendulumKindProvider>();
    const auto easy = std::make_shared<Providers::Hobos::EasyHoboFightingPendulumKindProvider>(counterattack);
    const auto hard = std::make_shared<Providers::Hobos::HardHoboFightingPendulumKindProvider>(counterattack);
    for (const auto& c : cases) {
        SCOPED_TRACE(Names(c.timings));
        // Starts from a kind that neither outcome expects, so the check below proves that the out
        // parameter is written on refusal too, with None.
        PendulumKind kind = PendulumKind::Dog;
        EXPECT_EQ(counterattack->TryCounterAttack(c.timings, kind), c.counterattack);
        EXPECT_EQ(kind, c.counterattack ? PendulumKind::ExtremeFast : PendulumKind::None);
        EXPECT_EQ(easy->IssueNext(c.timings),
                  c.counterattack ? PendulumKind::ExtremeFast : PendulumKind::EasyHoboFighting);
        EXPECT_EQ(hard->IssueNext(c.timings),
                  c.counterattack ? PendulumKind::ExtremeFast : PendulumKind::HardHoboFighting);
    }
}

TEST_F(FightingPendulumKindProvidersTest,
       AnUnarmedPlayerFacingTheDischargedScorpionGetsTheQueueInOrderThenItsLastKind) {
    const auto provider = ScorpionProvider(std::make_shared<UnarmedOrArmedPlayer>(false));
    std::vector<PendulumKind> kinds;
    // Five exchanges run past the three different kinds, so the fourth and fifth show that the
    // last one repeats instead of the queue starting over or running dry.
    for (int exchange = 0; exchange < 5; ++exchange) {
        kinds.push_back(provider->IssueNext({}));
    }
    EXPECT_EQ(kinds, (std::vector<PendulumKind>{PendulumKind::PerfectEvenExpired1000, PendulumKind::Bad90Normal1000,
                                                PendulumKind::Bad1000, PendulumKind::Bad1000, PendulumKind::Bad1000}));
}

TEST_F(FightingPendulumKindProvidersTest, TheElectricScorpionTakesItsOwnQueueWithoutAskingThePlayer) {
    presenter->electric = true;
    // A player whose every member throws: the electric scorpion never reads it.
    const auto provider = ScorpionProvider(std::make_shared<Kavu::Testing::PlayerStub>());
    // Two calls are needed to tell the queues apart: both start with this kind, but the discharged
    // queue would give Bad90Normal1000 second.
    EXPECT_EQ(provider->IssueNext({}), PendulumKind::PerfectEvenExpired1000);
    EXPECT_EQ(provider->IssueNext({}), PendulumKind::PerfectEvenExpired1000);
    // The same provider now reaches the player and the stub throws, which shows that the presenter
    // is read again on each exchange and not just at construction.
    presenter->electric = false;
    EXPECT_THROW(provider->IssueNext({}), Kavu::Platform::Engine::NotImplementedError);
}

TEST_F(FightingPendulumKindProvidersTest, AnArmedPlayerAndTheGiantGetOnlyKindsOfTheirSets) {
    const auto scorpion = ScorpionProvider(std::make_shared<UnarmedOrArmedPlayer>(true));
    const auto giant = std::make_shared<Providers::Bosses::GiantBossFightingPendulumKindProvider>(
        std::make_shared<Providers::Bosses::GiantFightingPendulumKindSets>());
    const std::set<PendulumKind> sets{PendulumKind::Bad40Normal80Perfect1000, PendulumKind::Bad60Perfect1000,
                                      PendulumKind::Bad90Normal1000};
    std::set<PendulumKind> scorpionKinds;
    std::set<PendulumKind> giantKinds;
    // Sixty draws leave room for each of the three kinds to turn up. Comparing whole sets then
    // fails both on a kind from outside and on one that is never issued.
    for (int exchange = 0; exchange < 60; ++exchange) {
        scorpionKinds.insert(scorpion->IssueNext({}));
        // Two perfect timings would earn ExtremeFast from a hobo. The giant gets them on each draw
        // and still has to stay within its set.
        giantKinds.insert(giant->IssueNext({Timing::Perfect, Timing::Perfect}));
    }
    EXPECT_EQ(scorpionKinds, sets);
    EXPECT_EQ(giantKinds, sets);
}

}  // namespace
