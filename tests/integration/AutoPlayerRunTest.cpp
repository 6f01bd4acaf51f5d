/*
 * Plays the wall with the host's automatic player and checks what the game logs about it. SetUp
 * adds the application to the scene and then composes the gameplay scope from it. Both tests drive
 * the run through PlayUntilJudged, which at each poll hands the new event records to the player,
 * schedules its taps and stops once a judgement is logged. The parameterised test then compares
 * the logged sequence with the judgement its mode should earn, while the last test runs on until
 * the wall has been passed.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/logs/GameLog.h"
#include "gameplay/items/handling/HandlerProcessorImpl.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "host/AutoPlayer.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/text/Enum.h"
#include "tests/app/WidgetFixture.h"
#include "tests/integration/PlayerApplicationStandIn.h"
#include "tests/integration/WallRun.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/pendulum/launchers/PendulumLauncher.h"
#include "timing/pendulum/timings/Timing.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace WallRun = Kavu::Testing::Integration::WallRun;
using Kavu::Brask::Core::Utils::Logs::GameLog;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::Timing;
using Kavu::Host::PlayMode;
using Launcher = Kavu::Brask::Gameplay::Timings::Pendulum::Launchers::PendulumLauncher;
using Loop = Kavu::Brask::Gameplay::Items::Handling::HandlerProcessorImpl;

// The real player runs to the wall and its check point, and the host's automatic player answers the wall's bar
// from the game's records alone, as the host's driver feeds them.
class AutoPlayerRunTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        application = WallRun::AddApplication(*scene);
        gameplayScope = WallRun::ComposeScene(application);
    }

    // Runs frame by frame until the wall's bar has been judged, feeding the player each new record first.
    void PlayUntilJudged(Kavu::Host::HostPlayer& player) {
        const auto judged = GameLog::Query(Launcher::JudgedVerb);
        // Starting at 0 means that records logged before the player was built are observed as
        // well, on the first poll.
        std::size_t fed = 0;
        const auto& records = Engine().Events().Records();
        ASSERT_TRUE(RunUntil(
            [&] {
                // The counter lives outside the lambda, so each record is observed once and in log
                // order. An index also stays usable while the log grows between polls.
                for (; fed < records.size(); ++fed) {
                    player.Observe(records[fed]);
                }
                // The time handed over is one engine step ahead of now, and the tests build the
                // player with the same stepUs, so the two belong together.
                Kavu::Host::ScheduleTaps(player, Engine().NowUs() + Engine().Options().stepUs);
                return !Engine().Events().Find(judged).empty();
            },
            30000));
    }

    std::shared_ptr<Kavu::Testing::Integration::PlayerApplicationStandIn> application;
    std::shared_ptr<Kavu::Brask::Gameplay::Installations::GameplayScope> gameplayScope;
};

// The two enums are separate types, so the match between them is spelled out in the suite's values
// rather than computed.
struct ModeCase {
    PlayMode mode;
    Timing judgement;
};

class AutoPlayerModeTest : public AutoPlayerRunTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(AutoPlayerModeTest, GetsItsJudgementOnTheWallFromTheRecordsAlone) {
    Kavu::Host::AutoPlayer player(GetParam().mode, 1, Engine().Options().stepUs);
    PlayUntilJudged(player);
    // The enum's name serves as the expected text of both the judgement and the action field, so a
    // Normal run must log Normal in both.
    const std::string judgement = Kavu::Platform::Text::EnumName(GetParam().judgement);
    ExpectSequence({
        {"game", WallRun::TapZonePath,
         std::string(Kavu::Brask::Gameplay::Timings::Input::IUserInputSubscriber::TapZoneArmedVerb),
         {{"zone", "Canvas"}}},
        {"game", "Player", std::string(Loop::ReachedVerb), {{"item", "Wall"}, {"distance", "40"}}},
        {"game", std::string(Launcher::Subject), std::string(Launcher::ShownVerb),
         {{"kind", "Bad40Normal80Perfect2000"}, {"mode", "Visible"}, {"period", "2"},
          {"zones", "Bad:40,Normal:80,Perfect:100"}}},
        {"input", WallRun::TapZonePath, "Click", {}},
        {"game", std::string(Launcher::Subject), std::string(Launcher::JudgedVerb),
         {{"judgement", judgement}, {"action", judgement}}},
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, AutoPlayerModeTest,
                         testing::Values(ModeCase{.mode = PlayMode::Perfect, .judgement = Timing::Perfect},
                                         ModeCase{.mode = PlayMode::Normal, .judgement = Timing::Normal},
                                         ModeCase{.mode = PlayMode::Bad, .judgement = Timing::Bad}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             return Kavu::Platform::Text::EnumName(info.param.judgement);
                         });

TEST_F(AutoPlayerRunTest, ThePassedWallIsRecordedBehindThePlayer) {
    Kavu::Host::AutoPlayer player(PlayMode::Perfect, 1, Engine().Options().stepUs);
    PlayUntilJudged(player);
    // PlayUntilJudged returns as soon as the bar is judged, so the record of passing the wall
    // needs a further wait.
    ASSERT_TRUE(RunUntil([&] { return !Engine().Events().Find(GameLog::Query(Loop::PassedVerb)).empty(); }, 10000));
    ExpectLogged({"game", "Player", std::string(Loop::PassedVerb), {{"item", "Wall"}, {"distance", "40"}}});
}

}  // namespace
