#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "animation/IAnimatorStateProvider.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "app/episodes/built/BuiltItemSetup.h"
#include "app/episodes/built/IBuiltEpisode.h"
#include "content/Content.h"
#include "content/persons/PlayerTemplates.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/instances/IInstanceGetter.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "gameplay/spawning/path_items/setup/traps/UpDownTrapSetup.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "persons/player/IPlayer.h"
#include "persons/player/installations/PlayerScope.h"
#include "platform/async/Task.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Impl.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Input.h"
#include "platform/engine/Managed.h"
#include "platform/engine/SceneObject.h"
#include "tests/app/WidgetFixture.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/integration/GameplaySceneComposition.h"
#include "tests/integration/PlayerApplicationStandIn.h"
#include "tests/integration/WallRun.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/input/subscription/IUserInputSubscriptionManager.h"
#include "timing/pendulum/PendulumKind.h"
#include "timing/pendulum/PendulumMode.h"
#include "timing/pendulum/launchers/IPendulumLauncher.h"
#include "timing/pendulum/timings/Timing.h"
#include "timing/pendulum/timings/TimingPercent.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace ByKey = Kavu::Brask::Generated::Factories::ByKey;
namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
namespace Gameplay = Kavu::Brask::Gameplay;
namespace Players = Kavu::Brask::Gameplay::Items::Persons::Players;
namespace Persons = Kavu::Content::Persons;
namespace Registrars = Kavu::Brask::Core::DI::Registrars;
using Gameplay::Items::ItemKind;
using Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using Gameplay::Timings::Pendulum::PendulumKind;
using Gameplay::Timings::Pendulum::Timings::Timing;
using PathItem = Gameplay::Spawning::PathItems::IItem<>;
using PlayerState = Kavu::Brask::Generated::Enums::Animators::States::PlayerAnimatorState;

// The distances in the test follow from this value: the bar is due when the player is at 40 - 14 =
// 26 and the award at 40 + 2 = 42, so moving the wall moves both.
constexpr float WallDistance = 40.0f;
// Has to agree with the timings the test expects from the launcher, 40, 80 and 100; another kind
// here needs another list there.
constexpr PendulumKind WallBar = PendulumKind::Bad40Normal80Perfect2000;

class PlayerRunTest : public Kavu::Testing::WidgetFixture {
protected:
    // The base goes first, because the engine and the scene used below come from it. A fatal
    // failure in here keeps the test body from running.
    void SetUp() override {
        WidgetFixture::SetUp();
        Kavu::Content::RegisterAll(Engine());
        const auto tutorial = configs.Create(App::Episodes::Configs::Base::EpisodeKind::Tutorial)
                                  ->Build(balances.Create(App::Episodes::Configs::Base::EpisodeKind::Tutorial),
                                          std::make_shared<Kavu::Testing::Episodes::CountingKeysIssuer>(1));
        application = scene->CreateChild("Application")
                          ->AddComponent<Kavu::Testing::Integration::PlayerApplicationStandIn>([&](auto& standIn) {
                              // The episode is set while the component is being added, so it is in
                              // place before ComposeScene builds a scene on this application.
                              standIn.manager->builtEpisode =
                                  std::make_shared<Kavu::Testing::Integration::PlayerAndWallAheadEpisode>(
                                      *tutorial, WallDistance, WallBar);
                          });
        // The player and the wall, with nothing else on the path that could be reached first or
        // change the score.
        ASSERT_EQ(application->manager->builtEpisode->GetItemSetups().size(), 2u);
    }

    // The content's episode scene with the wall-run player in place of the content's player.
    void ComposeScene() {
        gameplayScope = Kavu::Testing::Integration::ComposeGameplayScene(
            application, {Kavu::Testing::Integration::WallRunPlayerGroup()});
        const auto published =
            gameplayScope->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<Players::IPlayer>>();
        // TryGet writes into the fixture's field as part of the condition, so the wait ends with
        // the player already set.
        ASSERT_TRUE(RunUntil([&] { return published->TryGet(player); }, 1000));
        // By now the player has come through this group and spawner, so GetOrAdd hands back the
        // scopes the scene made for the two keys.
        const auto spawner =
            gameplayScope->Resolve<Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>()
                ->GetOrAdd(SpawnerGroupKey::Player)
                ->GetSpawnerScopeProvider()
                ->GetOrAdd(SpawnerKey::Player);
        // Taken from the spawner's scope, above the player's own, so that the test watches the
        // same bar the wall's reaction starts.
        launcher = std::dynamic_pointer_cast<DI::ContainerScope>(spawner)
                       ->Resolve<Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher>();
        // The player's scope is a component below the spawner's scene object, so it is found by
        // searching the tree rather than by resolving it.
        playerScope = std::dynamic_pointer_cast<Eng::Component>(spawner)
                          ->SceneObject()
                          .FindComponentUnder<Kavu::Testing::Integration::WallRunPlayerScope>(true);
        ASSERT_NE(playerScope, nullptr);
    }

    Kavu::Testing::Episodes::ConfigFactory configs;
    Kavu::Testing::Episodes::TableBalanceFactory balances;
    std::shared_ptr<Kavu::Testing::Integration::PlayerApplicationStandIn> application;
    std::shared_ptr<Gameplay::Installations::GameplayScope> gameplayScope;
    std::shared_ptr<Players::IPlayer> player;
    std::shared_ptr<Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher> launcher;
    std::shared_ptr<Kavu::Testing::Integration::WallRunPlayerScope> playerScope;
};

TEST_F(PlayerRunTest, ThePlayerRunsToTheWallAnswersItsBarFlawlesslyAndScoresTheWallOncePassed) {
    ComposeScene();
    const auto states = playerScope->Resolve<Kavu::Brask::Core::Animations::IAnimatorStateProvider<PlayerState>>();
    const auto gate = gameplayScope->Resolve<Gameplay::Timings::Input::Subscription::IUserInputSubscriptionManager>();
    ASSERT_TRUE(RunUntil([&] { return states->CurrentState() == PlayerState::RunSetRun; }, 5000));
    // Nobody opens the gate by hand in this test: the scene has to have allowed taps by the time
    // the player runs, or the click further down would not reach the bar.
    EXPECT_TRUE(gate->IsSubscriptionAllowed());
    // A baseline, so that the award is checked as a difference whatever the score starts from.
    const std::int32_t scoreAtStart = application->score->Score();

    const auto reaction = playerScope->Resolve<Kavu::Testing::Integration::WallReaction>();
    ASSERT_TRUE(RunUntil([&] { return launcher->IsStarted(); }, 15000));
    // The reaction holds the wall only weakly. The locked pointer keeps it alive to the end of the
    // test, where its distance is read again after the player has passed it.
    const auto wall = reaction->reached.lock();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->ItemKind(), ItemKind::Wall);
    EXPECT_FLOAT_EQ(wall->Distance(), WallDistance);
    // Reached within the frame it came within 14, not earlier.
    const float gapAtStart = wall->Distance() - player->Distance();
    // With the wall at 40 the two bounds put the player from 26 up to just short of 26.1, so a
    // reaction that came one step late by 0.1 or more would fail.
    EXPECT_LE(gapAtStart, 14.0f);
    EXPECT_GT(gapAtStart, 13.9f);
    EXPECT_EQ(launcher->Mode(), Gameplay::Timings::Pendulum::PendulumMode::Visible);
    using Gameplay::Timings::Pendulum::Timings::TimingPercent;
    EXPECT_EQ(launcher->PendulumTimings(),
              (std::vector<TimingPercent>{{Timing::Bad, 40}, {Timing::Normal, 80}, {Timing::Perfect, 100}}))
        << "the wall's own bar";

    // The wait above stopped as soon as the bar was seen running, so the clock now stands at its
    // start and the click can be timed from here.
    const std::int64_t barStartUs = Engine().NowUs();
    // Taken before the click, so that the search for the word sees only what was shown after this
    // point.
    const auto mark = Engine().Events().Mark();
    // The click is only scheduled here, 1.7 seconds ahead; it happens while the next wait moves
    // the clock forward.
    Eng::Input::ClickAt(barStartUs + 1'700'000, "GameplayScene/GameplayScope/GameplayCanvas/TapZone");
    ASSERT_TRUE(RunUntil([&] { return !launcher->IsStarted(); }, 2500));
    EXPECT_EQ(Engine().NowUs(), barStartUs + 1'700'000) << "stopped by the click, not by expiry";
    // One judgement for one click, in the last band, the one after Normal's limit of 80.
    EXPECT_EQ(reaction->judgements, (std::vector<Timing>{Timing::Perfect}));
    // Gives the word time to appear. The player must still be short of the pass afterwards, as the
    // score is expected to be unchanged below.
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
    // The gap is negative once the player is ahead. From -2.0 down to just above -2.1 means the
    // player is between 42 and 42.1, so the award comes two units behind the wall and not at the
    // wall itself.
    const float gapAtPass = wall->Distance() - player->Distance();
    EXPECT_LE(gapAtPass, -2.0f);
    EXPECT_GT(gapAtPass, -2.1f);
    // Still the single judgement from the click: passing the wall must not judge it a second time.
    EXPECT_EQ(reaction->judgements.size(), 1u);
    // The path ends with the wall: the spawn loop's next step, a spawn interval later, finds nothing ahead to reach
    // and ends as the loop ends on a path with nothing left, so the run is judged here, at the pass.
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
