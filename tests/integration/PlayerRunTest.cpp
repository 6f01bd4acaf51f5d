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

constexpr float WallDistance = 40.0f;
constexpr PendulumKind WallBar = PendulumKind::Bad40Normal80Perfect2000;

// The player's reaction to a wall, as far as a run needs it: the player answers the wall's own bar, shown, with no
// slow-motion presenters. Whatever the wall is worth comes with passing it, through the handling loop's award, so
// the reaction pays nothing itself. It keeps what it saw for the test to read.
class WallReaction : public virtual Gameplay::Items::Handling::IItemHandler, public virtual Eng::Managed {
public:
    using Inject = DI::Args<std::shared_ptr<Gameplay::Timings::Input::IUserInputAwaiter>>;
    using Interfaces = DI::List<Gameplay::Items::Handling::IItemHandler>;

    explicit WallReaction(std::shared_ptr<Gameplay::Timings::Input::IUserInputAwaiter> userInputAwaiter)
        : _userInputAwaiter(std::move(userInputAwaiter)) {}

    Kavu::Platform::Async::Task<> HandleAsync(std::shared_ptr<PathItem> nextItem) override {
        const auto wall =
            std::dynamic_pointer_cast<Gameplay::Spawning::PathItems::Factories::Interactables::IHasPendulumKind>(
                nextItem);
        if (!wall) {
            throw Eng::InvalidCastError("The reached item has no bar of its own");
        }
        reached = nextItem;
        const Timing timing = co_await _userInputAwaiter->AwaitUserInputAsync(
            wall->PendulumKind(),
            std::vector<std::shared_ptr<Gameplay::Tutorials::Presenters::ISlowMotionPresenter>>{});
        judgements.push_back(timing);
    }

    // Weak: the item belongs to its own scope.
    std::weak_ptr<PathItem> reached;
    std::vector<Timing> judgements;

private:
    std::shared_ptr<Gameplay::Timings::Input::IUserInputAwaiter> _userInputAwaiter;
};

class WallReachGap : public Gameplay::Gaps::PositiveReachedItemGap, public virtual Eng::Managed {
public:
    using Interfaces = DI::List<Gameplay::Gaps::IReachedItemGap>;
};

class WallReactionTable
    : public Kavu::Brask::Core::Factories::ByKey::ByKeyFactory<ItemKind, Gameplay::Items::Handling::IItemHandler>,
      public virtual ByKey::IItemHandlerFactory {
public:
    using Interfaces = DI::List<ByKey::IItemHandlerFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<ItemKind, DI::Impl> ImplementationsByKey() const override {
        return {{ItemKind::Wall, DI::Impl::Of<WallReaction>()}};
    }
};

class WallReachGapTable
    : public Kavu::Brask::Core::Factories::ByKey::ByKeyFactory<ItemKind, Gameplay::Gaps::IReachedItemGap>,
      public virtual ByKey::IReachedItemGapFactory {
public:
    using Interfaces = DI::List<ByKey::IReachedItemGapFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<ItemKind, DI::Impl> ImplementationsByKey() const override {
        return {{ItemKind::Wall, DI::Impl::Of<WallReachGap>()}};
    }
};

// The player's reaction and reach-gap tables cut down to a wall's tap, registered after the real ones so that they
// are the ones used, each entry by its own type, and the player's own gap awaiter, not written yet. Fights need none
// of the rest, and a run meets no enemy.
class WallReactionsInstaller : public Kavu::Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<WallReactionTable>()
            .RegisterSingleton<WallReachGapTable>()
            .RegisterSingleton<Gameplay::Gaps::GapAwaiter>();
    }
    void RegisterSingletonsAsSelf(Registrars::IKavuSingletonAsSelfRegistrar& registrar) override {
        registrar.RegisterSingletonAsSelf<WallReaction>().RegisterSingletonAsSelf<WallReachGap>();
    }
};

// The ordinary player with the wall's reaction in place.
class WallRunPlayerScope : public Players::Installations::PlayerScope {
protected:
    void RegisterInstallers(Registrars::IKavuInstallerRegistrar& registrar) override {
        PlayerScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<WallReactionsInstaller>();
    }
};

// The tutorial's player at the start and one wall ahead of it on the player's level, with its own bar.
class PlayerAndWallAheadEpisode : public App::Episodes::Built::IBuiltEpisode {
public:
    explicit PlayerAndWallAheadEpisode(const App::Episodes::Built::IBuiltEpisode& tutorial) {
        for (const auto& entry : tutorial.GetItemSetups()) {
            if (entry.ItemSetup()->Key().Key() == SpawnerKey::Player) {
                _setups.emplace_back(entry.ItemSetup(), 0, 0.0f);
                _setups.emplace_back(std::make_shared<Gameplay::Spawning::PathItems::Setup::Traps::UpDownTrapSetup>(
                                         Gameplay::Spawning::PathItems::Setup::Traps::UpDownTrapKind::Wall,
                                         WallDistance, entry.ItemSetup()->GroundLevel(), WallBar),
                                     2, WallDistance);
                return;
            }
        }
    }

    const std::vector<App::Episodes::Built::BuiltItemSetup>& GetItemSetups() const override { return _setups; }
    std::vector<App::Episodes::Built::BuiltItemSetup> GetKeys() const override { return {}; }

private:
    std::vector<App::Episodes::Built::BuiltItemSetup> _setups;
};

class PlayerRunTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Kavu::Content::RegisterAll(Engine());
        const auto tutorial = configs.Create(App::Episodes::Configs::Base::EpisodeKind::Tutorial)
                                  ->Build(balances.Create(App::Episodes::Configs::Base::EpisodeKind::Tutorial),
                                          std::make_shared<Kavu::Testing::Episodes::CountingKeysIssuer>(1));
        application = scene->CreateChild("Application")
                          ->AddComponent<Kavu::Testing::Integration::PlayerApplicationStandIn>([&](auto& standIn) {
                              standIn.manager->builtEpisode = std::make_shared<PlayerAndWallAheadEpisode>(*tutorial);
                          });
        ASSERT_EQ(application->manager->builtEpisode->GetItemSetups().size(), 2u);
    }

    // The content's episode scene with the wall-run player in place of the content's player.
    void ComposeScene() {
        const auto item = Persons::PlayerItemTemplate("Player", [](Eng::SceneObject& root) {
            Persons::AddRunSounds(root);
            root.AddComponent<WallRunPlayerScope>();
        });
        gameplayScope = Kavu::Testing::Integration::ComposeGameplayScene(
            application, {Persons::PlayerGroupTemplate(Persons::PlayerSpawnerTemplate(item))});
        const auto published =
            gameplayScope->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<Players::IPlayer>>();
        ASSERT_TRUE(RunUntil([&] { return published->TryGet(player); }, 1000));
        const auto spawner =
            gameplayScope->Resolve<Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>()
                ->GetOrAdd(SpawnerGroupKey::Player)
                ->GetSpawnerScopeProvider()
                ->GetOrAdd(SpawnerKey::Player);
        launcher = std::dynamic_pointer_cast<DI::ContainerScope>(spawner)
                       ->Resolve<Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher>();
        playerScope =
            std::dynamic_pointer_cast<Eng::Component>(spawner)->SceneObject().FindComponentUnder<WallRunPlayerScope>(
                true);
        ASSERT_NE(playerScope, nullptr);
    }

    Kavu::Testing::Episodes::ConfigFactory configs;
    Kavu::Testing::Episodes::TableBalanceFactory balances;
    std::shared_ptr<Kavu::Testing::Integration::PlayerApplicationStandIn> application;
    std::shared_ptr<Gameplay::Installations::GameplayScope> gameplayScope;
    std::shared_ptr<Players::IPlayer> player;
    std::shared_ptr<Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher> launcher;
    std::shared_ptr<WallRunPlayerScope> playerScope;
};

TEST_F(PlayerRunTest, ThePlayerRunsToTheWallAnswersItsBarFlawlesslyAndScoresTheWallOncePassed) {
    ComposeScene();
    const auto states = playerScope->Resolve<Kavu::Brask::Core::Animations::IAnimatorStateProvider<PlayerState>>();
    const auto gate = gameplayScope->Resolve<Gameplay::Timings::Input::Subscription::IUserInputSubscriptionManager>();
    ASSERT_TRUE(RunUntil([&] { return states->CurrentState() == PlayerState::RunSetRun; }, 5000));
    EXPECT_TRUE(gate->IsSubscriptionAllowed());
    const std::int32_t scoreAtStart = application->score->Score();

    const auto reaction = playerScope->Resolve<WallReaction>();
    ASSERT_TRUE(RunUntil([&] { return launcher->IsStarted(); }, 15000));
    const auto wall = reaction->reached.lock();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->ItemKind(), ItemKind::Wall);
    EXPECT_FLOAT_EQ(wall->Distance(), WallDistance);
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
    Eng::Input::ClickAt(barStartUs + 1'700'000, "GameplayScene/GameplayScope/GameplayCanvas/TapZone");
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
    // The path ends with the wall: the spawn loop's next step, a spawn interval later, finds nothing ahead to reach
    // and ends as the loop ends on a path with nothing left, so the run is judged here, at the pass.
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
