#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "animation/IAnimatorStateProvider.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "core/di/instances/IInstanceGetter.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "persons/player/IPlayer.h"
#include "platform/di/ContainerScope.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "tests/app/WidgetFixture.h"
#include "tests/integration/PlayerApplicationStandIn.h"
#include "tests/integration/WallRun.h"
#include "timing/input/subscription/IUserInputSubscriptionManager.h"
#include "timing/pendulum/PendulumMode.h"
#include "timing/pendulum/launchers/IPendulumLauncher.h"
#include "timing/pendulum/timings/Timing.h"
#include "timing/pendulum/timings/TimingPercent.h"

namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
namespace Gameplay = Kavu::Brask::Gameplay;
namespace Players = Kavu::Brask::Gameplay::Items::Persons::Players;
namespace WallRun = Kavu::Testing::Integration::WallRun;
using Gameplay::Items::ItemKind;
using Gameplay::Timings::Pendulum::Timings::Timing;
using PlayerState = Kavu::Brask::Generated::Enums::Animators::States::PlayerAnimatorState;

class PlayerRunTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        application = WallRun::AddApplication(*scene);
        ASSERT_EQ(application->manager->builtEpisode->GetItemSetups().size(), 3u);
    }

    // The content's episode scene with the wall-run player in place of the content's player.
    void ComposeScene() {
        gameplayScope = WallRun::ComposeScene(application);
        const auto published =
            gameplayScope->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<Players::IPlayer>>();
        ASSERT_TRUE(RunUntil([&] { return published->TryGet(player); }, 1000));
        const auto spawner = WallRun::PlayerSpawnerScope(gameplayScope);
        launcher = spawner->Resolve<Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher>();
        playerScope = spawner->SceneObject().FindComponentUnder<WallRun::WallRunPlayerScope>(true);
        ASSERT_NE(playerScope, nullptr);
    }

    std::shared_ptr<Kavu::Testing::Integration::PlayerApplicationStandIn> application;
    std::shared_ptr<Gameplay::Installations::GameplayScope> gameplayScope;
    std::shared_ptr<Players::IPlayer> player;
    std::shared_ptr<Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher> launcher;
    std::shared_ptr<WallRun::WallRunPlayerScope> playerScope;
};

TEST_F(PlayerRunTest, ThePlayerRunsToTheWallAnswersItsBarFlawlesslyAndScoresTheWallOncePassed) {
    ComposeScene();
    const auto states = playerScope->Resolve<Kavu::Brask::Core::Animations::IAnimatorStateProvider<PlayerState>>();
    const auto gate = gameplayScope->Resolve<Gameplay::Timings::Input::Subscription::IUserInputSubscriptionManager>();
    ASSERT_TRUE(RunUntil([&] { return states->CurrentState() == PlayerState::RunSetRun; }, 5000));
    EXPECT_TRUE(gate->IsSubscriptionAllowed());
    const std::int32_t scoreAtStart = application->score->Score();

    const auto reaction = playerScope->Resolve<WallRun::WallReaction>();
    ASSERT_TRUE(RunUntil([&] { return launcher->IsStarted(); }, 15000));
    const auto wall = reaction->reached.lock();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->ItemKind(), ItemKind::Wall);
    EXPECT_FLOAT_EQ(wall->Distance(), WallRun::WallDistance);
    // Reached within the frame it came within 14, not earlier.
    const float gapAtStart = wall->Distance() - player->Distance();
    EXPECT_LE(gapAtStart, 14.0f);
    EXPECT_GT(gapAtStart, 13.9f);
    EXPECT_EQ(launcher->Mode(), Gameplay::Timings::Pendulum::PendulumMode::Visible);
    using Gameplay::Timings::Pendulum::Timings::TimingPercent;
    EXPECT_EQ(launcher->PendulumTimings(),
              (std::vector<TimingPercent>{{Timing::Bad, 40}, {Timing::Normal, 80}, {Timing::Perfect, 100}}))
        << "the wall's own bar";

    const std::int64_t barStartUs = Engine().NowUs();
    const auto mark = Engine().Events().Mark();
    Eng::Input::ClickAt(barStartUs + 1'700'000, WallRun::TapZonePath);
    ASSERT_TRUE(RunUntil([&] { return !launcher->IsStarted(); }, 2500));
    EXPECT_EQ(Engine().NowUs(), barStartUs + 1'700'000) << "stopped by the click, not by expiry";
    EXPECT_EQ(reaction->judgements, (std::vector<Timing>{Timing::Perfect}));
    RunFor(1000);
    EXPECT_FALSE(Engine()
                     .Events()
                     .Find({.channel = "ui",
                            .subject = "*/PendulumUI/Texts/Word",
                            .verb = "SetText",
                            .fields = {{"text", "Flawlessly"}}},
                           mark)
                     .empty());

    // Nothing is paid while the wall is still ahead or alongside; passing it pays its award once.
    EXPECT_EQ(application->score->Score(), scoreAtStart);
    ASSERT_TRUE(RunUntil([&] { return application->score->Score() != scoreAtStart; }, 5000));
    EXPECT_EQ(application->score->Score(), scoreAtStart + 200);
    const float gapAtPass = wall->Distance() - player->Distance();
    EXPECT_LE(gapAtPass, -2.0f);
    EXPECT_GT(gapAtPass, -2.1f);
    EXPECT_EQ(reaction->judgements.size(), 1u);
    // The run is judged here, at the pass; the path's check point, which ends the episode, comes later.
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
