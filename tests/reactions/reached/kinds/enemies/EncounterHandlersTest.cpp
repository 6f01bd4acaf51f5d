/*
 * Plays whole encounters of the running player with a hobo and with a dog and compares their logs
 * step by step. The enemy's distance, its life and the timing of the tap are set first, then the
 * handler runs against a fake enemy and fake fights that write to the same log. Distance brings on
 * the cameras, the tap picks the action, and the enemy's life after a strike decides between
 * running on, a fight or an award.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Func.h"
#include "platform/engine/Managed.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/reactions/rig/ReactionRig.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
namespace DI = Kavu::Platform::DI;
using Rig::ItemKind;
using Rig::Timing;
using EpisodeManagerBase = Kavu::Brask::Application::Episodes::Managers::IEpisodeManager;

// The hobo and the dog met by the running player, through the real timing handler and player actions: the
// enemy's runner answers come from the rig's enemy, the fight from the rig's fights.
class EncounterHandlersTest : public Rig::ReactionFixture {
protected:
    // Puts the fake fights and the episode manager into the rig's container. The rig's clock must
    // exist by then, since the fights take it.
    void BuildRig() override {
        fights = std::make_shared<Rig::RigFights>(rig->clock);
        rig->Build([this](DI::ContainerBuilder& builder) {
            builder.RegisterInstance(fights).As<Kavu::Brask::Gameplay::Items::Persons::Fightings::IFightingFactory>();
            auto manager = episodeManager;
            // Registers a function that hands out the one manager, held by a copied pointer and
            // not through the fixture. A tutorial flag set on the manager after the build is
            // therefore seen by whoever asks for it.
            builder.RegisterValue<DI::Func<EpisodeManagerBase>>([manager](DI::IResolver&) {
                return DI::Func<EpisodeManagerBase>(
                    [manager]() -> std::shared_ptr<EpisodeManagerBase> { return manager; });
            });
        });
    }

    std::shared_ptr<Kavu::Testing::SceneFakes::EpisodeManager> episodeManager =
        std::make_shared<Kavu::Testing::SceneFakes::EpisodeManager>();
    // Plays one hobo encounter and returns its log up to the moment the handler completes. Nothing
    // runs on afterwards, so later events are missing from the list: after a kill that completes
    // at 760, the end of the run animation at 800 is not there.
    std::vector<std::string> Lines(bool tutorial, Timing timing, bool hoboDies) {
        episodeManager->isTutorial = tutorial;
        hobo = std::make_shared<Rig::RigHobo>(rig->clock, 30.0F);
        hobo->alive = !hoboDies;
        rig->reached = hobo;
        rig->input->taps = {{.timing = timing, .afterMs = 100}};
        const auto mark = Engine().Events().Mark();
        Handle(hobo);
        return Rig::Lines(mark);
    }

    std::shared_ptr<Rig::RigFights> fights;
    std::shared_ptr<Rig::RigHobo> hobo;
};

// A hobo 30 ahead, reached at once: gap 20 at 400 ms, gap 5 at 1000 ms, each tap 100 ms after its bar.
// Up to the bar, shown once the hobo's own reaction to the player has ended, with the hobo slowed beside it.
std::vector<std::string> HoboReacted() {
    return {
        "0 Router SetCurrentState state=RivalSet",
        "0 Camera SetEnemyCamera",
        "0 Enemy AwaitNextItemHandledAsync",
        "200 Enemy AwaitNextItemHandledAsyncDone",
        "200 Input ShownBar pendulum=Bad40Normal80Perfect2000 presenters=1",
    };
}

// A Perfect tap's strike in passing, up to the end of the taunt; the fight camera comes at gap 20.
std::vector<std::string> HoboStruck() {
    // The run has started at 310, the hobo is in reach at 360, the hit lands 100 ms later and its
    // reaction ends at 760. The camera line at 400 falls in between because distance brings it on,
    // 30 - 40 * 0.25 = 20, and not the strike.
    return Rig::Joined(HoboReacted(), {
                                          "300 Input Tapped timing=Perfect",
                                          "300 Animation Run immediate=false",
                                          "310 Animation RunStarted",
                                          "310 Attacks Create set=AttackRivalSet",
                                          "310 Attacks AwaitGapAsync",
                                          "360 Attacks InReach",
                                          "360 Enemy RunnerFailAsync",
                                          "360 Attacks Attack damage=own",
                                          "400 Camera SetFightCameraAsync",
                                          "460 Attacks Hit",
                                          "660 Attacks Finished",
                                          "660 States AwaitFinish state=AttackRivalSetTaunt",
                                          "760 Attacks HitReactFinished",
                                          "760 States Finished state=AttackRivalSetTaunt",
                                      });
}

TEST_F(EncounterHandlersTest, HoboInTheTutorialSwitchesToTheFightTutorialCameraAtGapTwentyAndBadNeverFights) {
    // The fight camera comes with the tap, the tutorial one at gap 20. At gap 5 the player's fail
    // and the hobo's attack begin together; the handler ends with the attack at 1200, so the end
    // of the fail, due at 1500, is not listed.
    EXPECT_EQ(Lines(true, Timing::Bad, false), Rig::Joined(HoboReacted(), {
                                                                              "300 Input Tapped timing=Bad",
                                                                              "300 Camera SetFightCameraAsync",
                                                                              "300 Animation Run immediate=false",
                                                                              "310 Animation RunStarted",
                                                                              "400 Camera SetFightTutorialCameraAsync",
                                                                              "800 Animation RunFinished",
                                                                              "1000 Animation Fail immediate=false",
                                                                              "1000 Enemy RunnerAttackAsync",
                                                                              "1010 Animation FailStarted",
                                                                              "1200 Enemy RunnerAttackAsyncDone",
                                                                          }));
}

TEST_F(EncounterHandlersTest, HoboNormalTurnsTheCameraBehindAtGapFiveAndNeverFights) {
    // The hobo dodges at the tap, the player not until 1080, where the gap is 30 - 108 * 0.25 = 3.
    // The log ends as that dodge is asked for: the handler does not wait for it to start.
    EXPECT_EQ(Lines(false, Timing::Normal, false),
              Rig::Joined(HoboReacted(), {
                                             "300 Input Tapped timing=Normal",
                                             "300 Enemy RunnerDodgeAsync",
                                             "300 Animation Run immediate=false",
                                             "310 Animation RunStarted",
                                             "400 Camera SetFightCameraAsync",
                                             "500 Enemy RunnerDodgeAsyncDone",
                                             "800 Animation RunFinished",
                                             "1000 Camera SetEnemyBehindCamera",
                                             "1080 Animation Dodge hitPlace=Undefined immediate=false",
                                         }));
}

TEST_F(EncounterHandlersTest, HoboPerfectThatKillsRunsOnLookingBackWithoutAFight) {
    EXPECT_EQ(Lines(false, Timing::Perfect, true),
              Rig::Joined(HoboStruck(), {"760 Mode RunAsync lookBack=true", "760 Mode RunAsyncDone"}));
}

TEST_F(EncounterHandlersTest, HoboPerfectThatLeavesItStandingFightsItAsTheBarProviderAndEndsWithTheFight) {
    // The handler waits out the fight from 760 to 1760, so the end of the run at 800 is in this
    // list, though not in the one for a kill.
    EXPECT_EQ(Lines(false, Timing::Perfect, false),
              Rig::Joined(HoboStruck(), {"760 Fight FightAsync", "800 Animation RunFinished", "1760 Fight Ended"}));
    EXPECT_TRUE(Kavu::Platform::Engine::SameObject(fights->provider, hobo));
}

TEST_F(EncounterHandlersTest, DogStepsAtItsGapsWhileItReactsAndPaysItsAwardOnlyWhenKilled) {
    // 40 ahead, its own handling of the player 2000 ms long: gap 19 at 840 ms, gap 3 at 1480 ms.
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "killed" : "survives");
        const auto mark = Engine().Events().Mark();
        // Neither the clock nor the player is reset between the rounds, so the dog is placed from
        // where the player is now.
        const auto dog = std::make_shared<Rig::RigDog>(rig->clock, rig->person->Distance() + 40.0F);
        // Outlasts the strike, which shows that the dog's bar at 1340 does not wait for this
        // handling to end, as the hobo's bar does.
        dog->ms = 2000;
        dog->alive = !dies;
        rig->reached = dog;
        rig->input->taps = {{.timing = Timing::Perfect, .afterMs = 100}};
        Handle(dog);
        RunFor(2000);
        // Gap 19 is 40 - 84 * 0.25, at 840. The bar then waits for the forward animation to end at
        // 1340, while the fight camera at 1480 again follows the gap and falls between the
        // strike's lines.
        auto expected = std::vector<std::string>{
            "0 Router SetCurrentState state=DogRivalSet",
            "0 AudioController PlayAsync kind=Tension loop=false",
            "0 Camera SetDogIntroCameraAsync",
            "0 Enemy AwaitNextItemHandledAsync",
            "840 Camera SetFightPendulumCamera",
            "840 Animation Forward",
            "850 Animation ForwardStarted",
            "1340 Animation ForwardFinished",
            "1340 Input ShownBar pendulum=Bad60Perfect2000 presenters=0",
            "1440 Input Tapped timing=Perfect",
            "1440 Animation Run immediate=false",
            "1450 Animation RunStarted",
            "1450 Attacks Create set=AttackRivalSet",
            "1450 Attacks AwaitGapAsync",
            "1480 Camera SetFightCameraAsync",
            "1500 Attacks InReach",
            "1500 Enemy RunnerFailAsync",
            "1500 Attacks Attack damage=own",
            "1600 Attacks Hit",
            "1800 Attacks Finished",
            "1800 States AwaitFinish state=AttackRivalSetTaunt",
            "1900 Attacks HitReactFinished",
            "1900 States Finished state=AttackRivalSetTaunt",
        };
        // The award falls between the strike's end at 1900 and the run's end at 1940, so it has to
        // be added before the closing lines.
        if (dies) {
            expected.emplace_back("1900 Enemy ShowScoreAward");
        }
        expected.insert(expected.end(), {"1940 Animation RunFinished", "2000 Enemy AwaitNextItemHandledAsyncDone",
                                         "2000 Camera SetDogDistantCamera"});
        // Counts the times from the round's first line, which lets both rounds share one list
        // although the clock has moved on.
        EXPECT_EQ(Rig::FromFirst(Rig::Lines(mark)), expected);
    }
}

}  // namespace
