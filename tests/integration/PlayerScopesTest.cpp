/*
 * Spawns the real player through the gameplay scene's spawner tree, from one player group template
 * at a time, and checks what its scopes resolve and how it taps, sounds and runs. The fixture
 * shortens the tutorial to the player and a wall, and SpawnPlayer puts the group into the shared
 * template table, builds the scene, waits for the player and then finds the spawner's and the
 * player's scopes. A test has to call SpawnPlayer before it uses any of these. The template table
 * outlives a single test, so the fixture saves it on the way in and restores it on the way out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "animation/IAnimatorStateProvider.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "app/episodes/built/IBuiltEpisode.h"
#include "app/keys/IKeysDisplayController.h"
#include "app/scores/IScoreDisplayController.h"
#include "content/Content.h"
#include "content/animators/AnimatorControllers.h"
#include "content/persons/PlayerTemplates.h"
#include "content/scenes/GameplayGroups.h"
#include "content/scenes/GameplayScene.h"
#include "core/di/instances/IInstanceGetter.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "core/utils/logs/KavuException.h"
#include "gameplay/positioning/IPositionedHandler.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/installations/scopes/ISpawnerScope.h"
#include "gameplay/spawning/path_items/factories/common/ISpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "persons/IAnimationSoundController.h"
#include "persons/fightings/IFightingFactory.h"
#include "persons/player/IPlayer.h"
#include "persons/player/PlayerPositionedHandler.h"
#include "persons/player/installations/PlayerBaseScope.h"
#include "persons/player/sounds/EmptyPlayerRunAnimationSoundController.h"
#include "persons/player/sounds/PlayerRunAnimationSoundController.h"
#include "platform/async/Task.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Func.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "reactions/reached/kinds/enemies/attackings/IFightingAttackingFactory.h"
#include "reactions/reached/kinds/enemies/killings/IFightingKillingFactory.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingHandler.h"
#include "tests/app/WidgetFixture.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/integration/GameplaySceneComposition.h"
#include "tests/integration/PlayerApplicationStandIn.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/input/actions/TutorialUserInputHandler.h"
#include "timing/input/actions/UserInputHandler.h"
#include "timing/input/subscription/IUserInputSubscriptionManager.h"
#include "timing/pendulum/PendulumKind.h"
#include "timing/pendulum/launchers/IPendulumLauncher.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
namespace Fakes = Kavu::Testing::SceneFakes;
namespace Gameplay = Kavu::Brask::Gameplay;
namespace Players = Kavu::Brask::Gameplay::Items::Persons::Players;
namespace ContentPersons = Kavu::Content::Persons;
using PlayerState = Kavu::Brask::Generated::Enums::Animators::States::PlayerAnimatorState;
using Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Gameplay::Spawning::Spawners::Keys::SpawnerKey;

// The tutorial's path with only its player and its last item, the wall far ahead: the scene's spawner spawns the
// player through its group tree, and the player's handling loop has an item to run towards that it does not reach
// within a test.
class PlayerAndWallEpisode : public App::Episodes::Built::IBuiltEpisode {
public:
    // Goes by spawner key and keeps the path's order. Every entry with one of the two keys stays,
    // so a path with several wall traps would keep them all. The entries are copied, so the list
    // does not depend on the source's own vector.
    explicit PlayerAndWallEpisode(const App::Episodes::Built::IBuiltEpisode& episode) {
        for (const auto& entry : episode.GetItemSetups()) {
            const auto key = entry.ItemSetup()->Key().Key();
            if (key == SpawnerKey::Player || key == SpawnerKey::WallTrap) {
                _setups.push_back(entry);
            }
        }
    }

    const std::vector<App::Episodes::Built::BuiltItemSetup>& GetItemSetups() const override { return _setups; }
    // The source episode's keys are left out along with its other items, so the path offers none
    // to collect.
    std::vector<App::Episodes::Built::BuiltItemSetup> GetKeys() const override { return {}; }

private:
    std::vector<App::Episodes::Built::BuiltItemSetup> _setups;
};

// What the application gives a scene that spawns the real player; the scene's own spawner spawns the player.
using ApplicationStandIn = Kavu::Testing::Integration::PlayerApplicationStandIn;

class PlayerScopesTest : public Kavu::Testing::WidgetFixture {
protected:
    // The order matters: content is registered first, so that the saved table holds its groups and
    // the tutorial is built with the content in place. The scene itself is not built here, because
    // each test first chooses its player group.
    void SetUp() override {
        WidgetFixture::SetUp();
        Kavu::Content::RegisterAll(Engine());
        // A copy and not a reference, since SpawnPlayer edits the table in place.
        keptGroups = Kavu::Content::Scenes::GameplayGroupTemplates();
        const auto tutorial = configs.Create(App::Episodes::Configs::Base::EpisodeKind::Tutorial)
                                  ->Build(balances.Create(App::Episodes::Configs::Base::EpisodeKind::Tutorial),
                                          std::make_shared<Kavu::Testing::Episodes::CountingKeysIssuer>(1));
        application = scene->CreateChild("Application")->AddComponent<ApplicationStandIn>([&](ApplicationStandIn& s) {
            s.manager->builtEpisode = std::make_shared<PlayerAndWallEpisode>(*tutorial);
        });
    }
    // Puts back the table that SpawnPlayer changed, before the base fixture is taken down. Without
    // this the group of one test would stay in the table after it.
    void TearDown() override {
        Kavu::Content::Scenes::GameplayGroupTemplates() = keptGroups;
        WidgetFixture::TearDown();
    }

    // The episode scene with this player group in place of the content's, with the player spawned through its
    // spawner tree.
    void SpawnPlayer(Kavu::Content::Scenes::GameplayGroupTemplate group) {
        // A reference on purpose: the scene builder reads the shared table, so a changed copy
        // would have no effect on the scene.
        auto& table = Kavu::Content::Scenes::GameplayGroupTemplates();
        // Removing the old entries first leaves exactly one group for the key, where a plain
        // push_back would leave the content's group beside the new one. The move comes last
        // because the predicate still reads the group's key.
        std::erase_if(table, [&](const auto& g) { return g.Key() == group.Key(); });
        table.push_back(std::move(group));
        {
            // Makes the application the parent of the scopes built in this block, which is how
            // they find its services. The braces end the override as soon as the scene is built,
            // so nothing made later is parented by accident.
            const DI::ParentOverride parent(application);
            gameplay = Engine().BuildScene(std::string(Kavu::Content::Scenes::GameplaySceneName),
                                           &Kavu::Content::Scenes::BuildGameplayScene);
        }
        gameplayScope = gameplay->FirstRoot()->FindComponent<Gameplay::Installations::GameplayScope>();
        const auto published =
            gameplayScope->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<Players::IPlayer>>();
        // The player is spawned as the scene runs and not while it is built, so the frames have to
        // be played until it is published. The condition itself fills the field.
        ASSERT_TRUE(RunUntil([&] { return published->TryGet(player); }, 1000));
        // The spawner's tree keeps each scope it made, so these are the scopes the player came through.
        const auto groups =
            gameplayScope->Resolve<Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>();
        spawner = groups->GetOrAdd(SpawnerGroupKey::Player)->GetSpawnerScopeProvider()->GetOrAdd(SpawnerKey::Player);
        ASSERT_NE(player, nullptr);
        // Searched for by the base type, so the same lookup serves whichever player variant the
        // group spawns.
        playerScope = std::dynamic_pointer_cast<Eng::Component>(spawner)
                          ->SceneObject()
                          .FindComponentUnder<Players::Installations::PlayerBaseScope>(true);
        ASSERT_NE(playerScope, nullptr);
    }

    Kavu::Testing::Episodes::ConfigFactory configs;
    Kavu::Testing::Episodes::TableBalanceFactory balances;
    // The table as it was after registration and before any change by a test; TearDown writes it
    // back.
    std::vector<Kavu::Content::Scenes::GameplayGroupTemplate> keptGroups;
    std::shared_ptr<ApplicationStandIn> application;
    std::shared_ptr<Eng::Scene> gameplay;
    std::shared_ptr<Gameplay::Installations::GameplayScope> gameplayScope;
    // The scope the player was spawned through. It is held by its interface, so tests cast it to a
    // scope class before resolving from it.
    std::shared_ptr<Gameplay::Spawning::Installations::Scopes::ISpawnerScope> spawner;
    std::shared_ptr<Players::IPlayer> player;
    // Lies below the spawner's scope in the scene tree; services of the player's own variant are
    // resolved here.
    std::shared_ptr<Players::Installations::PlayerBaseScope> playerScope;
};

// True for the type itself and for types derived from it. A null pointer gives false as well, so a
// false result alone does not show that an object exists.
template <class T, class U>
bool Is(const std::shared_ptr<U>& object) {
    return std::dynamic_pointer_cast<T>(object) != nullptr;
}

// One row of the variants test. The defaults describe the ordinary player, so a row names only
// what differs from it.
struct VariantCase {
    // Becomes part of the test's name, so it has to be unique among the rows and made of letters,
    // digits or underscores.
    const char* name;
    // A function and not a finished template: the rows are created before any test runs, while the
    // template is made in the test body, after SetUp has registered the content.
    ContentPersons::TemplatePtr (*item)();
    bool tutorialTaps = false;
    bool silentRuns = false;
};

class PlayerScopeVariantsTest : public PlayerScopesTest, public testing::WithParamInterface<VariantCase> {};

// Resolves the tap handler, the run sounds and the positioned handler from the player's scope and
// compares their types with the row, then plays the run sounds to see that a silent variant is
// silent in effect and not only by type.
TEST_P(PlayerScopeVariantsTest, EachVariantTapsRunsAndStandsOnThePathThroughItsOwnServices) {
    const auto& row = GetParam();
    SpawnPlayer(ContentPersons::PlayerGroupTemplate(ContentPersons::PlayerSpawnerTemplate(row.item())));

    const auto handler = playerScope->Resolve<Gameplay::Timings::Input::IUserInputHandler>();
    // The two checks work as a pair: for each row exactly one of the handler types must match. A
    // null handler would pass one of them but fail the other.
    EXPECT_EQ(Is<Gameplay::Timings::Input::Actions::TutorialUserInputHandler>(handler), row.tutorialTaps);
    EXPECT_EQ(Is<Gameplay::Timings::Input::Actions::UserInputHandler>(handler), !row.tutorialTaps);
    const auto sounds = playerScope->Resolve<Gameplay::Items::Persons::IAnimationSoundController>();
    EXPECT_EQ(Is<Players::Sounds::EmptyPlayerRunAnimationSoundController>(sounds), row.silentRuns);
    EXPECT_EQ(Is<Players::Sounds::PlayerRunAnimationSoundController>(sounds), !row.silentRuns);
    // The person recipe registers its own positioned handler first; the player's, registered later, is the one used.
    EXPECT_TRUE(Is<Players::PlayerPositionedHandler>(playerScope->Resolve<Gameplay::IPositionedHandler>()));

    // Marked after the spawn, so that sounds from the scene's own start are not counted.
    const auto mark = Engine().Events().Mark();
    // Run and FastRun are called through the player's own sound interface. The silent controller
    // has to implement it too, so the cast must succeed for every row.
    const auto runSounds = std::dynamic_pointer_cast<Players::Sounds::IPlayerAnimationSoundController>(sounds);
    ASSERT_NE(runSounds, nullptr);
    runSounds->Run();
    runSounds->FastRun();
    RunFrames(1);
    const auto played =
        Engine().Events().Find({.channel = "audio", .subject = "*/RunSounds", .verb = "Play", .fields = {}}, mark);
    // A silent row allows no Play event at all; for the other rows one is enough, so this does not
    // tell whether both calls played.
    EXPECT_EQ(played.empty(), row.silentRuns);
    EXPECT_TRUE(ErrorLines().empty());
}

// The last argument turns each row's name into the test's suffix, so a failure reads as Tutorial
// or HospitalStreet instead of an index.
INSTANTIATE_TEST_SUITE_P(
    Variants, PlayerScopeVariantsTest,
    testing::Values(
        VariantCase{.name = "Ordinary", .item = &ContentPersons::OrdinaryPlayerItemTemplate},
        VariantCase{.name = "Tutorial", .item = &ContentPersons::TutorialPlayerItemTemplate, .tutorialTaps = true},
        VariantCase{
            .name = "HospitalStreet", .item = &ContentPersons::HospitalStreetPlayerItemTemplate, .silentRuns = true}),
    [](const testing::TestParamInfo<VariantCase>& info) { return info.param.name; });

// Every reaction of the player's table, every timing action, strike and kill, and the fight itself find their
// services in the player's scope and the scenes above it.
TEST_F(PlayerScopesTest, EveryReactionOfThePlayersTableComposesInThePlayersScope) {
    SpawnPlayer(ContentPersons::PlayerGroupTemplate(
        ContentPersons::PlayerSpawnerTemplate(ContentPersons::OrdinaryPlayerItemTemplate())));
    const auto handlers = playerScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::IItemHandlerFactory>();
    const auto gaps = playerScope->Resolve<Kavu::Brask::Generated::Factories::ByKey::IReachedItemGapFactory>();
    // The list is written by hand, so a new kind of item is covered only once it is added here.
    for (const auto kind :
         {Gameplay::Items::ItemKind::Wall, Gameplay::Items::ItemKind::StartPoint, Gameplay::Items::ItemKind::Hobo,
          Gameplay::Items::ItemKind::Dog, Gameplay::Items::ItemKind::ScorpionBoss,
          Gameplay::Items::ItemKind::ElectricFence, Gameplay::Items::ItemKind::BrokenElectricFence,
          Gameplay::Items::ItemKind::Downhill, Gameplay::Items::ItemKind::DeadEnd, Gameplay::Items::ItemKind::Chasm}) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(kind));
        // Creating an entry also resolves what it depends on, so a service missing from the scopes
        // shows up here as an exception. Handler and gap are checked for the same kind because the
        // player's loop needs the gap to know when an item is reached and the handler to react to
        // it.
        EXPECT_NO_THROW((void)handlers->Create(kind));
        EXPECT_NO_THROW((void)gaps->Create(kind));
    }
    namespace ByKey = Kavu::Brask::Generated::Factories::ByKey;
    const auto actions = playerScope->Resolve<ByKey::ITimingActionsFactory>();
    EXPECT_NO_THROW((void)actions->Create(Gameplay::GameplayMode::Runner));
    EXPECT_NO_THROW((void)actions->Create(Gameplay::GameplayMode::Fighting));
    const auto attackings = playerScope->Resolve<ByKey::IFightingAttackingFactory>();
    // Compares the pointers and not the contents: both kinds must be given the same attacking
    // object, which two separately made ones would fail.
    EXPECT_EQ(attackings->Create(Gameplay::Items::ItemKind::Hobo),
              attackings->Create(Gameplay::Items::ItemKind::GiantBoss));
    EXPECT_NO_THROW((void)attackings->Create(Gameplay::Items::ItemKind::ScorpionBoss));
    for (const auto kind : {Gameplay::Items::ItemKind::Hobo, Gameplay::Items::ItemKind::ScorpionBoss,
                            Gameplay::Items::ItemKind::GiantBoss}) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(kind));
        EXPECT_NO_THROW((void)playerScope->Resolve<ByKey::IFightingKillingFactory>()->Create(kind));
    }
    EXPECT_NE(playerScope->Resolve<Players::Reached::Kinds::Enemies::Scenarios::ITimingHandler>(), nullptr);
    EXPECT_NE(playerScope->Resolve<Gameplay::Items::Persons::Fightings::IFightingFactory>(), nullptr);
    // A few frames let the scene run on with everything created, so that errors logged later than
    // the calls above are caught too.
    RunFrames(2);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(PlayerScopesTest, OnceTheScopeHasStartedACanvasTapReachesThePlayersHandlerAndStopsARunningBar) {
    SpawnPlayer(ContentPersons::PlayerGroupTemplate(
        ContentPersons::PlayerSpawnerTemplate(ContentPersons::OrdinaryPlayerItemTemplate())));
    // The tap reaches the player's handler only after its scope has started, which takes a frame.
    RunFrames(1);
    // This test does not wait for the scene to let the player run, so it opens the gate for taps
    // itself.
    gameplayScope->Resolve<Gameplay::Timings::Input::Subscription::IUserInputSubscriptionManager>()
        ->AllowSubscription();
    const auto launcher = std::dynamic_pointer_cast<DI::ContainerScope>(spawner)
                              ->Resolve<Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher>();
    // The task is kept and not waited for: it stays open while the bar runs, and the last part of
    // the test checks that the tap completes it.
    auto bar = launcher->StartAsync(Gameplay::Timings::Pendulum::PendulumKind::Bad40Normal80Perfect2000, false);
    RunFrames(5);
    // Shows that the bar is still running after five frames. Otherwise the check after the click
    // could pass for a bar that had ended by itself or never begun.
    ASSERT_TRUE(launcher->IsStarted());

    Eng::Input::Click("GameplayScene/GameplayScope/GameplayCanvas/TapZone");
    RunFrames(1);
    EXPECT_FALSE(launcher->IsStarted());
    // Stopping the bar must also finish its task, or a caller waiting for the result would never
    // go on.
    EXPECT_TRUE(bar.IsCompleted());
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(PlayerScopesTest, TheScenesStartRunsThePlayerAlongThePathAtItsRunsRootVelocity) {
    SpawnPlayer(ContentPersons::PlayerGroupTemplate(
        ContentPersons::PlayerSpawnerTemplate(ContentPersons::OrdinaryPlayerItemTemplate())));
    const auto states = playerScope->Resolve<Kavu::Brask::Core::Animations::IAnimatorStateProvider<PlayerState>>();
    ASSERT_TRUE(RunUntil([&] { return states->CurrentState() == PlayerState::RunSetRun; }, 5000));
    // The distance is measured from two frames into the run, so the part of the animation before
    // it does not count.
    RunFrames(2);
    const float start = player->Distance();
    RunFor(1000);
    // The run lasts 1000 milliseconds, so the distance covered equals the velocity per second and
    // the two compare directly. Starting at 3 with a velocity of 5, for example, the player would
    // have to end between 7.9 and 8.1.
    EXPECT_NEAR(player->Distance() - start, Kavu::Content::Animators::PlayerRunVelocity, 0.1f);
    EXPECT_TRUE(ErrorLines().empty());
}

// Covers both sides of the leaner spawner: the three services must be absent from its scope, and
// the player must still spawn and run without errors.
TEST_F(PlayerScopesTest, ABossEpisodesPlayerSpawnerComposesThePlayerWithoutKeysScoreOrBarTutorial) {
    SpawnPlayer(ContentPersons::PlayerGroupTemplate(
        ContentPersons::BossEpisodePlayerSpawnerTemplate(ContentPersons::OrdinaryPlayerItemTemplate())));
    const auto spawnerScope = std::dynamic_pointer_cast<Kavu::Brask::Core::DI::LifetimeScopes::Scope>(spawner);
    // The spawner's scope also looks in the scopes above it, so the exception shows that none of
    // them offers the service either.
    EXPECT_THROW(spawnerScope->Resolve<App::Keys::IKeysDisplayController>(),
                 Kavu::Brask::Core::Utils::Logs::KavuException);
    EXPECT_THROW(spawnerScope->Resolve<App::Scores::IScoreDisplayController>(),
                 Kavu::Brask::Core::Utils::Logs::KavuException);
    EXPECT_THROW(spawnerScope->Resolve<Gameplay::Tutorials::Presenters::ITutorialPresenter>(),
                 Kavu::Brask::Core::Utils::Logs::KavuException);
    RunFrames(2);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(PlayerScopesTest, TheContentPlayerGroupSpawnsTheTutorialPlayerThroughTheSpawnerTree) {
    // Every engine registers all content; the table keeps one player group however often that happens.
    Kavu::Content::RegisterAll(Engine());
    // A copy of the table. SpawnPlayer erases the player group from the original, while the
    // iterator found below points into this copy and stays valid.
    const auto groups = Kavu::Content::Scenes::GameplayGroupTemplates();
    const auto group =
        std::find_if(groups.begin(), groups.end(), [](const auto& g) { return g.Key() == SpawnerGroupKey::Player; });
    ASSERT_NE(group, groups.end());
    // Registration ran in SetUp and again above, so a table that merely appended would hold two
    // player groups here.
    ASSERT_EQ(
        std::count_if(groups.begin(), groups.end(), [](const auto& g) { return g.Key() == SpawnerGroupKey::Player; }),
        1);
    SpawnPlayer(*group);
    // The handler's type shows which variant the content's own group spawns, as only the tutorial
    // row of the variants test expects this one.
    EXPECT_TRUE(Is<Gameplay::Timings::Input::Actions::TutorialUserInputHandler>(
        playerScope->Resolve<Gameplay::Timings::Input::IUserInputHandler>()));
    EXPECT_EQ(player->ItemKind(), Gameplay::Items::ItemKind::Player);
    // The ordinary player spawner shares the key and score displays and the bar tutorial with its player.
    const auto spawnerScope = std::dynamic_pointer_cast<Kavu::Brask::Core::DI::LifetimeScopes::Scope>(spawner);
    // The counterpart of the boss spawner's test: the same three services that must be missing
    // there have to resolve here.
    EXPECT_NE(spawnerScope->Resolve<App::Keys::IKeysDisplayController>(), nullptr);
    EXPECT_NE(spawnerScope->Resolve<App::Scores::IScoreDisplayController>(), nullptr);
    EXPECT_NE(spawnerScope->Resolve<Gameplay::Tutorials::Presenters::ITutorialPresenter>(), nullptr);
    RunFrames(2);
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
