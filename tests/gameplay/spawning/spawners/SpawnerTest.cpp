#include "gameplay/spawning/spawners/Spawner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/episodes/navigators/SpawnerNavigator.h"
#include "core/di/instances/InstanceProvider.h"
#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/items/providers/ItemProvider.h"
#include "gameplay/spawning/deactivation/ChaserProvider.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Time.h"
#include "scenes/hospital_street/persons/girls/chasers/IGirlChaser.h"
#include "tests/gameplay/items/RegistryItems.h"
#include "tests/gameplay/spawning/SpawnerTree.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/stubs/PlayerStub.h"

namespace Kavu::Testing::SpawnerTree {
namespace {

namespace Async = Platform::Async;
namespace Built = Brask::Application::Episodes::Built;
namespace Deactivation = Brask::Gameplay::Spawning::Deactivation;
using Brask::Application::Episodes::Managers::IEpisodeManager;
using Brask::Gameplay::Items::ItemKind;
using Brask::Gameplay::Items::Persons::Players::IPlayer;
using Brask::Gameplay::Items::Providers::IItemProvider;
using Brask::Gameplay::Spawning::Spawners::ISpawner;
using PathItems::IItem;
using Registry::TestItem;

// The player as the spawn loop sees it: its place, its life, and steps the test ends one by one.
class TestPlayer : public PlayerStub {
public:
    Brask::Gameplay::Items::ItemKind ItemKind() const override { return Brask::Gameplay::Items::ItemKind::Player; }
    float Distance() const override { return distance; }
    std::int32_t GroundLevel() const override { return 0; }
    bool IsDetectableFor(const std::shared_ptr<Brask::Gameplay::Items::Persons::PathItems::IPerson>&) const override {
        return true;
    }
    bool IsAlive() const override { return alive; }
    // Each call puts a new source into step, so a test has to complete the one made by the latest
    // call. Completing step before the loop asks would end a source that nobody awaits. The steps
    // counter tells a test how often the loop has come round to waiting.
    Async::Task<std::shared_ptr<Brask::Application::Scores::IAward>> AwaitNextItemPassedAsync() override {
        ++steps;
        step = Async::CompletionSource<std::shared_ptr<Brask::Application::Scores::IAward>>();
        return step.GetTask();
    }

    float distance = 0.0F;
    bool alive = true;
    int steps = 0;
    Async::CompletionSource<std::shared_ptr<Brask::Application::Scores::IAward>> step;
};

// A setup of the one spawner of the test tree: it logs its creation, runs the test's hook and yields its item.
class TestSetup : public virtual PathItems::Setup::IItemSetup, public virtual Platform::Engine::Managed {
public:
    TestSetup(std::string name, std::shared_ptr<IItem<>> item, std::vector<std::string>& log,
              std::function<void()> hook = nullptr)
        : _name(std::move(name)), _item(std::move(item)), _log(log), _hook(std::move(hook)) {}

    // Names the one group and spawner that SetUp builds. A setup with another key would have no
    // spawner in this tree to go to.
    PathItems::Setup::ItemKey Key() const override {
        return PathItems::Setup::ItemKey(SpawnerGroupKey::KeyElement, SpawnerKey::CheckPointStart);
    }
    float Length() const override { return 0.0F; }
    float Gap() const override { return 0.0F; }
    std::int32_t GroundLevel() const override { return 0; }
    // Writes the log entry before the hook runs, so a hook that throws still leaves a trace that
    // creation began. The distance is cut to a whole number: 30.0 for "later" gives "later@30".
    // The returned task is already complete, so creation itself takes no frame.
    Async::Task<std::shared_ptr<IItem<>>> CreateAsync(std::shared_ptr<Installations::Scopes::ISpawnerScope> scope,
                                                      float distance) const override {
        EXPECT_EQ(scope->Key(), SpawnerKey::CheckPointStart);
        _log.push_back(_name + "@" + std::to_string(static_cast<int>(distance)));
        if (_hook) {
            _hook();
        }
        return Async::FromResult(_item);
    }
    std::string ToString() const override { return _name; }

private:
    std::string _name;
    std::shared_ptr<IItem<>> _item;
    // Held by reference: the setups of a test share the fixture's one vector, which is what makes
    // their order of creation comparable.
    std::vector<std::string>& _log;
    std::function<void()> _hook;
};

// Hands out the list itself by reference, so setups that a test adds after the scene is built are
// still found when the list is read later.
class TestBuiltEpisode : public virtual Built::IBuiltEpisode, public virtual Platform::Engine::Managed {
public:
    const std::vector<Built::BuiltItemSetup>& GetItemSetups() const override { return setups; }
    std::vector<Built::BuiltItemSetup> GetKeys() const override { return {}; }

    std::vector<Built::BuiltItemSetup> setups;
};

// Keeps one episode for its whole life. The two calls that would change or load an episode throw,
// so a spawner that began to use them would fail the test instead of passing unnoticed.
class TestEpisodeManager : public virtual IEpisodeManager, public virtual Platform::Engine::Managed {
public:
    void SelectNextEpisode() override { throw Platform::Engine::NotImplementedError(); }
    Async::Task<> LoadEpisodeGameplayAsync(Brask::Application::Episodes::Configs::Base::EpisodeKind) override {
        throw Platform::Engine::NotImplementedError();
    }
    std::shared_ptr<Built::IBuiltEpisode> GetBuiltEpisode() const override { return episode; }

    std::shared_ptr<TestBuiltEpisode> episode = std::make_shared<TestBuiltEpisode>();
};

// The registry, counting its re-sorts and the frames they happen in.
class CountingItemProvider : public Brask::Gameplay::Items::Providers::ItemProvider {
public:
    using ItemProvider::ItemProvider;

    // Takes the frame number before delegating, so a re-sort is recorded even if the real one
    // throws. Its size doubles as the count of re-sorts.
    void ReorderItems() override {
        reorderFrames.push_back(Platform::Engine::Time::Frame());
        ItemProvider::ReorderItems();
    }

    std::vector<std::int64_t> reorderFrames;
};

// The spawning part of a gameplay scene's composition, as the scene registers it.
class SpawningInstaller : public Brask::Core::DI::Installers::KavuCustomInstaller<GroupTable> {
public:
    using KavuCustomInstaller::KavuCustomInstaller;

    // Has to be set before RegisterAndCommit, because the registration below captures it at that
    // moment.
    std::shared_ptr<IEpisodeManager> episodeManager;

protected:
    // The counting registry is registered in place of the plain one, so the spawner and the test
    // resolve the same instance and the test can see the re-sorts the spawner asks for.
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Brask::Gameplay::Spawning::Providers::Scopes::Groups::SpawnerGroupScopeProvider>()
            .RegisterSingleton<CountingItemProvider>()
            .RegisterSingleton<Brask::Gameplay::Spawning::Spawners::Spawner>()
            .RegisterSingleton<
                Deactivation::ChaserProvider<Brask::HospitalStreet::Persons::Girls::Chasers::IGirlChaser>>()
            .RegisterSingleton<
                Deactivation::ChaserProvider<Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers::IHoboChaser>>()
            .RegisterSingleton<Deactivation::ChaserProvider<
                Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser>>()
            .RegisterSingleton<Brask::Application::Episodes::Navigators::SpawnerItemSetupNavigatorFactory>();
        // The container holds the manager only weakly, so it does not prolong its life; the
        // function yields null once the last owner is gone. The fixture keeps a strong pointer for
        // the length of the test.
        InstallerBuilder().RegisterValue<Platform::DI::Func<IEpisodeManager>>(
            [weak = std::weak_ptr<IEpisodeManager>(episodeManager)](Platform::DI::IResolver&) {
                return Platform::DI::Func<IEpisodeManager>([weak] { return weak.lock(); });
            });
    }
    // Registers a place for the player, not a player: until the spawner publishes one, reading it
    // through the function throws "Current instance is not set".
    void RegisterInstanceProviders(Brask::Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) override {
        registrar.RegisterInstanceProvider<IPlayer, Brask::Core::DI::Instances::InstanceProvider<IPlayer>>()
            .RegisterFunc<IPlayer>();
    }
};

// Its two fields are inputs to the installer, so they have to be filled before the installers run.
struct SpawningScope : public Brask::Core::DI::LifetimeScopes::Scope {
    std::vector<GroupTemplate> groups;
    std::shared_ptr<IEpisodeManager> episodeManager;

protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // The table is built from a copy of the templates and lives only inside this callback,
        // which registers and commits in one go.
        registrar.RegisterInstaller<SpawningInstaller>([this](SpawningInstaller& installer) {
            installer.episodeManager = episodeManager;
            GroupTable table(groups);
            installer.RegisterAndCommit(table);
        });
    }
};

// Builds the scene once per test with an empty episode. Tests then fill the episode through
// AddSetup and talk to the spawner through its interface.
class SpawnerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The smallest tree that works: one group with one spawner, whose keys match
        // TestSetup::Key, and one item scope below it.
        const std::vector<GroupTemplate> groups{MakeGroupTemplate(
            SpawnerGroupKey::KeyElement, "KeyElements",
            {SpawnerTemplate(SpawnerKey::CheckPointStart, "CheckPointSpawner",
                             ItemScopeTemplate<CoreItemScope<PathItems::Factories::Common::ItemParameters>>("Item"))})};
        // The scope gets its templates and manager inside the scene's build callback, ahead of the
        // first Resolve further down, which needs a container made from them.
        Engine().BuildScene("GameplayScene", [this, groups](Platform::Engine::Scene& scene) {
            scope = scene.CreateChild("Gameplay")->AddComponent<SpawningScope>();
            scope->groups = groups;
            scope->episodeManager = episodeManager;
        });
        spawner = scope->Resolve<ISpawner>();
        // The cast reaches reorderFrames, which the interface lacks. It would give null if the
        // scope registered another registry type.
        registry = std::dynamic_pointer_cast<CountingItemProvider>(scope->Resolve<IItemProvider>());
        // Resolves the function and not the player, since no player exists yet. Each call looks up
        // the current one.
        playerFunc = scope->Container()->ResolveValue<Platform::DI::Func<IPlayer>>();
    }

    // A setup of the episode at its index and distance.
    void AddSetup(std::string name, float distance, std::shared_ptr<IItem<>> item,
                  std::function<void()> hook = nullptr) {
        // The index is the setup's place in the list, so the first call gets 0, the second 1.
        // Setups need not be added in order of distance, as the first test shows.
        const auto index = static_cast<std::int32_t>(episodeManager->episode->setups.size());
        episodeManager->episode->setups.emplace_back(
            std::make_shared<TestSetup>(std::move(name), std::move(item), log, std::move(hook)), index, distance);
    }

    std::vector<std::shared_ptr<IItem<>>> Registered() const { return registry->GetAll<IItem<>>(); }

    std::shared_ptr<IPlayer> ReadPlayer() const { return playerFunc(); }

    std::shared_ptr<TestEpisodeManager> episodeManager = std::make_shared<TestEpisodeManager>();
    std::shared_ptr<SpawningScope> scope;
    std::shared_ptr<ISpawner> spawner;
    std::shared_ptr<CountingItemProvider> registry;
    Platform::DI::Func<IPlayer> playerFunc;
    std::shared_ptr<TestPlayer> player = std::make_shared<TestPlayer>();
    std::vector<std::string> log;
};

// Covers a whole successful first pass: which setups are created, in what order, when each item is
// registered and when the player becomes readable.
TEST_F(SpawnerTest, FirstPassCreatesTheWindowInListOrderRegisteringEachItemBeforeThePlayerIsPublished) {
    const auto wall = std::make_shared<TestItem>(10);
    const auto later = std::make_shared<TestItem>(30);
    std::size_t registeredBeforeLater = 0;
    AddSetup("wall", 10, wall);
    AddSetup("player", 0, player);
    // Runs in the middle of the pass, while "later" is being created. Two items are registered by
    // then, the player among them, yet reading the player still throws: publication comes after
    // registration and not along with it.
    AddSetup("later", 30, later, [&] {
        registeredBeforeLater = Registered().size();
        ExpectKavuException([&] { (void)ReadPlayer(); }, "Current instance is not set", {"Origin", "Type"});
    });
    // A setup may yield no item. It is logged like the others but adds nothing to the registry,
    // hence four log entries and three registered items.
    AddSetup("empty", 40, nullptr);
    // Outside the window of a player at 0, so its CreateAsync is not called and the log has no
    // "far" entry.
    AddSetup("far", 9500, std::make_shared<TestItem>(9500));

    const auto spawned = Await(spawner->SpawnPlayerAsync());
    EXPECT_TRUE(Platform::Engine::SameObject(spawned, player));
    EXPECT_TRUE(Platform::Engine::SameObject(ReadPlayer(), player));
    EXPECT_EQ(log, (std::vector<std::string>{"wall@10", "player@0", "later@30", "empty@40"}));
    EXPECT_EQ(registeredBeforeLater, 2U);
    // The order is that of the list and not of distance: the wall at 10 comes before the player at
    // 0.
    const auto registered = Registered();
    ASSERT_EQ(registered.size(), 3U);
    EXPECT_TRUE(Platform::Engine::SameObject(registered[0], wall));
    EXPECT_TRUE(Platform::Engine::SameObject(registered[1], player));
    EXPECT_TRUE(Platform::Engine::SameObject(registered[2], later));
}

// The window has an item but none of them is a player, so the pass has nothing to return and says
// so.
TEST_F(SpawnerTest, FirstPassWithoutAPlayerFails) {
    AddSetup("wall", 10, std::make_shared<TestItem>(10));
    ExpectKavuException([&] { (void)Await(spawner->SpawnPlayerAsync()); }, "Player has not been spawned", {});
}

// Here the player exists but lies outside the window, so no setup is created at all. This failure
// has its own message, different from the one for a window without a player.
TEST_F(SpawnerTest, FirstPassOverAnEmptyWindowFails) {
    AddSetup("player", 9500, player);
    ExpectKavuException([&] { (void)Await(spawner->SpawnPlayerAsync()); }, "SpawnPlayerAsync failed", {});
    EXPECT_TRUE(log.empty());
}

// The setups run one after another: "broken" logs, then throws, and the player behind it is not
// created. The wall was registered before the failure and stays so; nothing is rolled back.
TEST_F(SpawnerTest, ThrowingSetupEndsThePassKeepingItsEarlierItemsRegistered) {
    const auto wall = std::make_shared<TestItem>(10);
    AddSetup("wall", 10, wall);
    AddSetup("broken", 20, std::make_shared<TestItem>(20),
             [] { throw Platform::Engine::InvalidOperationError("no template"); });
    AddSetup("player", 30, player);
    EXPECT_THROW((void)Await(spawner->SpawnPlayerAsync()), Platform::Engine::InvalidOperationError);
    EXPECT_EQ(log, (std::vector<std::string>{"wall@10", "broken@20"}));
    const auto registered = Registered();
    ASSERT_EQ(registered.size(), 1U);
    EXPECT_TRUE(Platform::Engine::SameObject(registered[0], wall));
}

// Follows two cycles of the loop: wait for a step, re-sort, pause, spawn, check that the player
// lives. The pause is 100 frames long, split here into 50, 49 and 1 to pin both its length and the
// moment the distance is read.
TEST_F(SpawnerTest, LoopReordersWaitsASecondThenSpawnsAtThePlayersDistanceUntilThePlayerHasDied) {
    AddSetup("player", 0, player);
    AddSetup("far", 9500, std::make_shared<TestItem>(9500));
    AddSetup("farther", 9800, std::make_shared<TestItem>(9800));
    Await(spawner->SpawnPlayerAsync());
    const auto loop = spawner->SpawnAcrossPlayerPathAsync(player);
    // The loop runs up to its first wait inside the call itself, before any frame has passed.
    ASSERT_EQ(player->steps, 1);

    RunFrames(5);
    const auto passed = Platform::Engine::Time::Frame();
    // Ending the step carries the loop on at once: the re-sort lands in the current frame, without
    // a frame run in between.
    player->step.TrySetResult(std::make_shared<TestItem>(5));
    EXPECT_EQ(registry->reorderFrames, (std::vector<std::int64_t>{passed}));
    RunFrames(50);
    // Where the player stands when the pause ends decides the window: 9500 is in it from 500 on.
    player->distance = 600;
    // Now 99 frames of the pause are over and nothing more is created, although the player already
    // stands at 600. The next frame ends the pause.
    RunFrames(49);
    EXPECT_EQ(log, (std::vector<std::string>{"player@0"}));
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"player@0", "far@9500"}));
    EXPECT_EQ(player->steps, 2);

    // Dead while the next step runs: the cycle runs on, then the loop ends at its check.
    player->alive = false;
    // A step that yields no award counts as a step like any other: the re-sort and the pause
    // follow.
    player->step.TrySetResult(nullptr);
    player->distance = 900;
    // Covers the second pause. The player moved to 900 after the step ended, and 9800 comes into
    // the window from 800 on, so "farther" is created even though the player is dead.
    RunFor(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"player@0", "far@9500", "farther@9800"}));
    ASSERT_TRUE(loop.IsCompleted());
    EXPECT_TRUE(loop.IsCompletedSuccessfully());
    // Still 2: the loop left without asking for a third step, while both cycles did their re-sort.
    EXPECT_EQ(player->steps, 2);
    EXPECT_EQ(registry->reorderFrames.size(), 2U);
}

// The task is dropped with Forget, so no caller can receive the exception. It has to come out as
// exactly one logged error and one counted one.
TEST_F(SpawnerTest, FailureInTheForgottenLoopIsOneUnobservedTaskError) {
    AddSetup("player", 0, player);
    Await(spawner->SpawnPlayerAsync());
    spawner->SpawnAcrossPlayerPathAsync(player).Forget();
    player->step.TrySetException(std::make_exception_ptr(std::runtime_error("no path item")));
    RunFrames(1);
    ExpectErrorLine("Unobserved task error");
    EXPECT_EQ(Engine().UnobservedErrors(), 1);
}

// The scene is destroyed while the loop is in its pause. The player stands at 600, where "far"
// would be due, and the run outlasts the pause, so the missing log entry is owed to the
// cancellation and not to the window.
TEST_F(SpawnerTest, LoopEndsWithTheScene) {
    AddSetup("player", 0, player);
    AddSetup("far", 9500, std::make_shared<TestItem>(9500));
    Await(spawner->SpawnPlayerAsync());
    const auto loop = spawner->SpawnAcrossPlayerPathAsync(player);
    player->distance = 600;
    player->step.TrySetResult(nullptr);
    Platform::Engine::Destroy(scope->SceneObject());
    RunFor(1100);
    EXPECT_TRUE(loop.IsCanceled());
    EXPECT_EQ(log, (std::vector<std::string>{"player@0"}));
}

}  // namespace
}  // namespace Kavu::Testing::SpawnerTree
