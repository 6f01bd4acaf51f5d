#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/analytics/episodes/EpisodeAnalyticsLogger.h"
#include "app/episodes/configs/base/IEpisodeConfig.h"
#include "app/keys/KeysProvider.h"
#include "content/Content.h"
#include "content/scenes/GameplayGroups.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/instances/IInstanceGetter.h"
#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "enemies/hobos/characters/HoboCharacters.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/items/installations/PathItemScope.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "gameplay/spawning/installations/controllers/SpawnerController.h"
#include "gameplay/spawning/path_items/factories/common/PathItemScopeName.h"
#include "persons/health/balances/HealthBalance.h"
#include "persons/health/balances/installations/BalanceInstaller.h"
#include "persons/player/animations/IPlayerAnimatorSetProvider.h"
#include "platform/animation/Animator.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Func.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/FakeAnalyticsService.h"
#include "platform/text/Enum.h"
#include "platform/text/NumberText.h"
#include "scenes/hospital_street/persons/girls/chasers/IGirlChaser.h"
#include "tests/app/WidgetFixture.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/gameplay/spawning/SpawnerTree.h"
#include "tests/integration/GameplaySceneComposition.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
namespace DI = Kavu::Platform::DI;
namespace Fakes = Kavu::Testing::SceneFakes;
namespace Tree = Kavu::Testing::SpawnerTree;
namespace Factories = Kavu::Brask::Gameplay::Spawning::PathItems::Factories;
namespace Deactivation = Kavu::Brask::Gameplay::Spawning::Deactivation;
namespace Controllers = Kavu::Brask::Gameplay::Spawning::Installations::Controllers;
using App::Episodes::Built::IBuiltEpisode;
using App::Episodes::Configs::Base::EpisodeKind;
using Eng::LogQuery;
using Fakes::Call;
using Kavu::Brask::Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Kavu::Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using Player = Kavu::Brask::Gameplay::Items::Persons::Players::IPlayer;

constexpr std::string_view ScopePath = "GameplayScene/GameplayScope";

// `fake StandIn Created key=<spawner key> object=<item scope path> player=<published|unpublished>`: one record
// per item a stand-in scope is asked for.
void RecordCreation(Kavu::Brask::Core::DI::LifetimeScopes::Scope& scope, SpawnerKey key) {
    // TryGet reports through its return value whether a player is published at this moment; the
    // pointer it fills is needed only for the call and is then dropped.
    std::shared_ptr<Player> published;
    const bool isPublished =
        scope.Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<Player>>()->TryGet(published);
    Fakes::Record("StandIn", "Created",
                  {{"key", Kavu::Platform::Text::EnumName(key)},
                   {"object", scope.SceneObject().Path()},
                   {"player", isPublished ? "published" : "unpublished"}});
}

// Hands out the test's player as the player setup's item.
class PlayerItemFactory : public virtual Factories::Common::IPathItemFactory<Factories::Persons::PersonParameters>,
                          public virtual Eng::Managed {
public:
    // Takes a weak pointer, so the scene's container does not keep the test's player alive. Create
    // ignores its parameters, returns the same player on every call, and returns null once the
    // fixture has let go of it.
    explicit PlayerItemFactory(std::weak_ptr<Fakes::Player> player) : _player(std::move(player)) {}

    std::shared_ptr<Kavu::Brask::Gameplay::Spawning::PathItems::IItem<Factories::Persons::PersonParameters>> Create(
        Factories::Persons::PersonParameters) override {
        return _player.lock();
    }

private:
    std::weak_ptr<Fakes::Player> _player;
};

class PlayerItemInstaller : public Kavu::Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

    // Must be set by the registration callback before RegisterSingletons runs, because the factory
    // copies the pointer in its constructor and would not see a later change.
    std::weak_ptr<Fakes::Player> player;

protected:
    void RegisterSingletons(Kavu::Brask::Core::DI::Registrars::IKavuSingletonRegistrar&) override {
        // The factory is built here and registered as a ready instance under its interface alone,
        // since its constructor needs the test's pointer, which the container does not know.
        InstallerBuilder()
            .RegisterInstance(std::make_shared<PlayerItemFactory>(player))
            .As<Factories::Common::IPathItemFactory<Factories::Persons::PersonParameters>>();
    }
};

class PlayerItemScope : public Kavu::Brask::Gameplay::Items::Installations::PathItemScope {
public:
    // A link in a chain: the template's setup lambda writes it here, RegisterInstallers passes it
    // to the installer, and the installer passes it to the factory.
    std::weak_ptr<Fakes::Player> player;

protected:
    void RegisterInstallers(Kavu::Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // The base registrations are kept and run first; the player's installer is an addition to
        // them, not a replacement.
        PathItemScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<PlayerItemInstaller>(
            [this](PlayerItemInstaller& installer) { installer.player = player; });
    }
    void CreatePathItem(PathItemCreation& creation) override {
        // Recorded before the base creates the item, so the record shows whether a player was
        // published beforehand. After the base call it could no longer prove that this scope came
        // first.
        RecordCreation(*this, SpawnerKey::Player);
        PathItemScope::CreatePathItem(creation);
    }
};

// The player group with the test's player; every other group, the enemies' among them, is the content's.
std::vector<Tree::GroupTemplate> StandInGroups(const std::shared_ptr<Fakes::Player>& player) {
    // The template's lambda captures the weak pointer, not the shared one, because the template
    // list is moved into the scene and would otherwise hold the player for as long as the scene
    // lives.
    std::weak_ptr<Fakes::Player> weak = player;
    const auto playerItem = std::make_shared<const Kavu::Platform::Scenes::Template>(Kavu::Platform::Scenes::Template{
        "PlayerItem", [weak](Eng::SceneObject& root) { root.AddComponent<PlayerItemScope>()->player = weak; }});
    std::vector<Tree::GroupTemplate> groups{
        Tree::MakeGroupTemplate(SpawnerGroupKey::Player, "PlayerGroup",
                                {Tree::SpawnerTemplate(SpawnerKey::Player, "PlayerSpawner", playerItem)})};

    return groups;
}

// The application's episode manager, which it also publishes as the run's keys provider.
class KeysEpisodeManager : public Fakes::EpisodeManager, public App::Keys::KeysProvider {
public:
    KeysEpisodeManager() : KeysProvider(1, 0, {}, nullptr) {}

    // A loss is the keys' loss, as the application's manager passes it on.
    void Loose() override {
        // Both bases are called by name, since this one override stands for the two. The fake's
        // part comes first, then the keys provider's.
        Fakes::EpisodeManager::Loose();
        KeysProvider::Loose();
    }
    // Chooses the keys provider's event, so a subscriber that comes through the episode manager
    // listens to the same event as one that comes through the keys provider.
    Eng::EventView<std::int32_t> Lost() override { return KeysProvider::Lost(); }
};

// What the application gives the episode scene beyond the shared stand-in: the balances, the episode manager as
// keys provider, the analytics of the episode's kind over the fake SDK, and the episode's config as its loader.
class ApplicationStandIn : public Kavu::Testing::Integration::SceneApplicationStandIn<KeysEpisodeManager> {
public:
    // The kind given here decides the level name of the logged events: AnalyticsEvent looks for
    // "Tutorial", so a change of kind has to be made in both places.
    std::shared_ptr<App::Analytics::Episodes::IEpisodeAnalyticsLogger> episodeAnalytics =
        std::make_shared<App::Analytics::Episodes::EpisodeAnalyticsLogger>(
            std::make_shared<Kavu::Platform::Sdk::FakeAnalyticsService>(), EpisodeKind::Tutorial);
    // Null until SetUp fills it. Configure passes it to Reader, which takes a weak copy at that
    // moment, so a value assigned after Configure would never reach the scene.
    std::shared_ptr<App::Episodes::Configs::Base::IEpisodeLoader> episodeLoader;
    // The application's current health table, which the hobos read.
    std::shared_ptr<Kavu::Brask::Gameplay::Items::Persons::Balances::IHealthBalance> healthBalance =
        std::make_shared<Kavu::Brask::Gameplay::Items::Persons::Balances::HealthBalance>();

    void Configure(DI::ContainerBuilder& builder) override {
        SceneApplicationStandIn::Configure(builder);
        Kavu::Brask::Gameplay::Items::Persons::Balances::Installations::BalanceInstaller(
            Kavu::Brask::Core::DI::Installers::KavuInstallerParameters(builder, Transform()))
            .Register();
        Reader<App::Keys::IKeysProvider>(builder, manager);
        // Registered after the shared stand-in's fakes, so these are the ones resolved.
        Reader<App::Analytics::Episodes::IEpisodeAnalyticsLogger>(builder, episodeAnalytics);
        Reader<App::Episodes::Configs::Base::IEpisodeLoader>(builder, episodeLoader);
        Reader<Kavu::Brask::Gameplay::Items::Persons::Balances::IHealthBalance>(builder, healthBalance);
    }
};

// Content's Mara, the tutorial's one enemy, as its spawner instantiates it.
LogQuery MaraBuilt() {
    // The log holds the template's bare name, because the factory adds its suffix after the engine
    // has instantiated the object. The same object is later found in the tree as
    // "MaraEnemyItem[0](0-199)".
    return {"scene", "*/MaraEnemySpawner/MaraEnemyItem", "Instantiate", {}};
}

LogQuery AnalyticsEvent(const char* name) {
    return {"sdk", "AnalyticsService", "LogEvent", {{"name", name}, {"level_name", "Tutorial"}}};
}

// SetUp works in a fixed order: content is registered, the tutorial is built, the application
// scope is filled, the player is prepared, and the scene is composed last because it draws on all
// of these. The fields are the owners that the weak readers and factories rely on during a test.
class GameplaySceneTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Kavu::Content::RegisterAll(Engine());
        // A copy of the list, taken after registration. The accessor returns a reference to shared
        // state, so TearDown can assign this copy back and the next test starts from the same
        // groups.
        keptGroups = Kavu::Content::Scenes::GameplayGroupTemplates();
        const auto config = configs.Create(EpisodeKind::Tutorial);
        tutorial = config->Build(balances.Create(EpisodeKind::Tutorial),
                                 std::make_shared<Kavu::Testing::Episodes::CountingKeysIssuer>(1));
        // The fields are filled in the setup callback rather than after AddComponent, as the
        // scope's registrations read them when it is configured. The manager gets the very episode
        // that the first test later walks to work out its expected items.
        application = scene->CreateChild("Application")->AddComponent<ApplicationStandIn>([&](ApplicationStandIn& s) {
            s.manager->isTutorial = true;
            s.manager->builtEpisode = tutorial;
            s.episodeLoader = config;
        });
        player->target = scene->CreateChild("PlayerTarget")->Transform().SharedFromThis();
        // The stand-up is part of the intro, so this time counts against the 5000 ms that the
        // tests allow for reaching the level start.
        player->standUpMs = 1500;
        gameplay = Kavu::Testing::Integration::ComposeGameplayScene(application, StandInGroups(player));
    }
    void TearDown() override {
        // Assigns through the returned reference, and does so before the base tears down the
        // engine.
        Kavu::Content::Scenes::GameplayGroupTemplates() = keptGroups;
        WidgetFixture::TearDown();
    }

    // The level start event serves as the sign that the intro is over: it comes after the player
    // has stood up and the distant camera has been raised.
    bool Started() { return !Engine().Events().Find(AnalyticsEvent("level_start")).empty(); }

    Kavu::Testing::Episodes::ConfigFactory configs;
    Kavu::Testing::Episodes::TableBalanceFactory balances;
    std::vector<Kavu::Content::Scenes::GameplayGroupTemplate> keptGroups;
    std::shared_ptr<IBuiltEpisode> tutorial;
    std::shared_ptr<ApplicationStandIn> application;
    std::shared_ptr<Fakes::Player> player = std::make_shared<Fakes::Player>();
    std::shared_ptr<Kavu::Brask::Gameplay::Installations::GameplayScope> gameplay;
};

// An item scope as its factory named it: the template's name with the "[count](level-distance)" suffix, under its
// spawner.
struct ItemScopeName {
    std::string spawner;
    std::string templateName;
    std::string suffix;
};

// Looks at direct children only and returns the first of that name. A null parent gives null, so
// calls can be nested along a path and a missing step anywhere ends in null instead of a crash.
const Eng::SceneObject* Child(const Eng::SceneObject* parent, const std::string& name) {
    if (parent == nullptr) {
        return nullptr;
    }
    for (const auto& child : parent->Children()) {
        if (child->Name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

// The item scopes standing under the scene's spawners, by spawner path, in the order their factory made them.
std::map<std::string, std::deque<ItemScopeName>> StandingItemScopes(const Eng::SceneObject& gameplayScope) {
    // "MaraEnemyItem[0](0-199)" splits into the template name "MaraEnemyItem", the suffix
    // "[0](0-199)" and the count "0". The level may be negative. A child without such a suffix
    // does not match and is left out.
    static const std::regex suffixed(R"(^(.+)(\[(\d+)\]\(-?\d+-[^)]+\))$)");
    std::map<std::string, std::deque<ItemScopeName>> scopes;
    for (const auto& group : gameplayScope.Children()) {
        for (const auto& spawner : group->Children()) {
            // Collected with the count as a number because sibling order is not relied on and text
            // order would be wrong: as text "[10]" sorts before "[2]", as numbers 2 comes before
            // 10.
            std::vector<std::pair<int, ItemScopeName>> made;
            for (const auto& child : spawner->Children()) {
                std::smatch match;
                const std::string name = child->Name();
                if (std::regex_match(name, match, suffixed)) {
                    made.push_back({std::stoi(match[3]), {spawner->Path(), match[1], match[2]}});
                }
            }
            std::sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto& [count, scope] : made) {
                // The entry is created on the first push, so a spawner with no item scopes has no
                // key in the map. The first test uses that to skip instantiations under other
                // parents.
                scopes[spawner->Path()].push_back(std::move(scope));
            }
        }
    }
    return scopes;
}

TEST_F(GameplaySceneTest, TheSpawnerLaysOutTheTutorialFromContentBeforeItPublishesThePlayer) {
    ASSERT_TRUE(RunUntil([this] { return Started(); }, 5000));
    const auto& events = Engine().Events();
    // The camera start, which follows the player's publication, first takes the live camera down to priority 1.
    const auto cameraStart = events.IndexOf({"camera", "", "SetPriority", {{"priority", "1"}}});
    // The index is the upper bound for each instantiation checked below, so it has to exist; a
    // missing one would make that comparison meaningless.
    ASSERT_NE(cameraStart, Eng::EventLog::npos);

    // Every setup once, in the path's order, through the spawner of its key inside the group of its group key; a
    // ground piece of no length is no item. An extras spawner pools as many extras as its controller has looks:
    // a later extra of its key takes the oldest one's place rather than a new scope.
    const auto& scopeObject = gameplay->SceneObject();
    std::vector<std::string> expected;
    std::vector<std::string> moved;
    // The number of scopes expected so far for each spawner key, starting from zero. It gives the
    // running number in the suffix and, for extras, tells how much of the pool is used.
    std::map<SpawnerKey, int> counts;
    for (const auto& entry : tutorial->GetItemSetups()) {
        const auto& setup = *entry.ItemSetup();
        const auto group = setup.Key().GroupKey();
        const auto key = setup.Key().Key();
        // Skipped before the counter is touched, so the next ground piece of the same key still
        // takes the next number without a gap.
        if (group == SpawnerGroupKey::Continuous && setup.Length() == 0.0F) {
            continue;
        }
        // The paths are derived from the enum names: group Enemy and key MaraEnemy give
        // "GameplayScene/GameplayScope/EnemyGroup/MaraEnemySpawner". Renaming an enum value or a
        // template therefore breaks the match.
        const auto groupName = Kavu::Platform::Text::EnumName(group) + "Group";
        const auto spawnerName = Kavu::Platform::Text::EnumName(key) + "Spawner";
        const auto spawner = fmt::format("{}/{}/{}", ScopePath, groupName, spawnerName);
        if (group == SpawnerGroupKey::Extra) {
            const auto object = Child(Child(&scopeObject, groupName), spawnerName);
            ASSERT_NE(object, nullptr) << spawner;
            const auto pool = object->FindComponent<Controllers::SpawnerController>()->Count();
            // With a pool of 3, the extras numbered 0, 1 and 2 are expected as new scopes. A
            // fourth finds the count at 3 and goes to the moved list, and since the count is not
            // raised, so does every later one of that key.
            if (counts[key] >= pool) {
                moved.push_back(fmt::format("{} {}", spawner, Kavu::Platform::Text::FormatFloat(entry.Distance())));
                continue;
            }
        }
        // The count is raised after use: the first item of a key at level 0 and distance 199 gets
        // "[0](0-199)", and the next one of that key starts with "[1]".
        expected.push_back(
            spawner + " " +
            Factories::Common::PathItemScopeName::Suffix(counts[key]++, setup.GroundLevel(), entry.Distance()));
    }

    // The item scopes as the engine instantiated them, each named by the suffix its factory gave it.
    auto standing = StandingItemScopes(scopeObject);
    // Two sources are joined here. The log knows the order across all spawners but not the
    // suffixes; the scene tree knows the suffixes but only the order within one spawner. Taking
    // the front of a spawner's queue for each of its log records gives both.
    std::vector<std::string> made;
    const auto& records = events.Records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        if (record.channel != "scene" || record.verb != "Instantiate") {
            continue;
        }
        // Cuts the subject at its last slash into the parent's path and the template name. A
        // subject without a slash stays whole as the parent, matches no spawner and is skipped.
        const auto slash = record.subject.rfind('/');
        const auto parent = record.subject.substr(0, slash);
        auto scopes = standing.find(parent);
        // Objects instantiated under anything other than a spawner with item scopes are not path
        // items and do not take part in the comparison.
        if (scopes == standing.end()) {
            continue;
        }
        // An empty queue means that more items were instantiated under this spawner than now stand
        // there with a suffix. The assertion also keeps front() from being called on an empty
        // deque, which is undefined.
        ASSERT_FALSE(scopes->second.empty()) << record.Text();
        const auto scope = scopes->second.front();
        scopes->second.pop_front();
        EXPECT_EQ(scope.templateName, record.subject.substr(slash + 1));
        EXPECT_LT(i, cameraStart) << record.Text();
        made.push_back(scope.spawner + " " + scope.suffix);
    }
    // Compares the complete lists, so a missing item, an extra one or two items in swapped order
    // all fail here.
    EXPECT_EQ(made, expected);
    // Content gives each extras spawner looks enough for a whole window: no extra is moved before it is passed.
    EXPECT_TRUE(moved.empty()) << fmt::format("{}", fmt::join(moved, ", "));
    // The player's stand-in was made while no player was published; content's Mara composed its scope.
    EXPECT_EQ(events.Find(Call("StandIn", "Created", {{"player", "unpublished"}})).size(), 1U);
    EXPECT_EQ(events.Find(MaraBuilt()).size(), 1U);
    // The name states the expected placement too: the first item of its spawner, at level 0 and
    // distance 199. Moving Mara in the tutorial's content requires a change here.
    const auto mara = Child(Child(Child(&scopeObject, "EnemyGroup"), "MaraEnemySpawner"), "MaraEnemyItem[0](0-199)");
    ASSERT_NE(mara, nullptr);
    const auto maraScope = mara->FindComponent<Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Characters::MaraScope>();
    ASSERT_TRUE(maraScope && maraScope->Container());
    std::shared_ptr<Kavu::Brask::Gameplay::Spawning::PathItems::IItem<>> hobo;
    // The item is read from the scope's own container through its instance getter. TryGet fills
    // the pointer only if the scope has really composed an item, so the cast below works on a set
    // value.
    ASSERT_TRUE(maraScope->Resolve<Kavu::Brask::Core::DI::Instances::IInstanceGetter<
                    Kavu::Brask::Gameplay::Spawning::PathItems::IItem<>>>()
                    ->TryGet(hobo));
    const auto asHobo = std::dynamic_pointer_cast<Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::IHobo>(hobo);
    ASSERT_TRUE(asHobo);
    EXPECT_EQ(asHobo->ItemKind(), Kavu::Brask::Gameplay::Items::ItemKind::Hobo);
    const auto variant = mara->FindComponent<Kavu::Platform::Animation::Animator>()->Variant();
    ASSERT_TRUE(variant);
    EXPECT_EQ(variant->name, "MaraHoboOverride");
    // Its kill of a fallen rival strikes with the bite its clip table names, as the hit event tells the record.
    const auto kill = std::find_if(variant->clips.begin(), variant->clips.end(),
                                   [](const auto& clip) { return clip.state == "KillRivalSetKill"; });
    ASSERT_NE(kill, variant->clips.end());
    // The size is asserted, not merely expected, because the next lines index the second event.
    ASSERT_EQ(kill->clip.events.size(), 2U);
    EXPECT_EQ(kill->clip.events[1].function, "Hit");
    EXPECT_EQ(kill->clip.events[1].text, "BiteLayZombie");
    EXPECT_TRUE(events.Find(Call("StandIn", "Created", {{"player", "published"}})).empty());

    // The function is called to read the player published at this moment. SameObject compares
    // identity across the two pointer types, the player interface and the fake.
    EXPECT_TRUE(Eng::SameObject(gameplay->Container()->ResolveValue<DI::Func<Player>>()(), player));
    ExpectLogged(Call("Player", "AwaitNextItemPassedAsync"));
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(GameplaySceneTest, TheTutorialRunsItsIntroAndReplaysItsSceneAfterTheStandInsDeath) {
    // The player's set tables and the chasers' providers are scene-wide services, read by the person scopes under
    // this one.
    EXPECT_NE(
        gameplay->Resolve<Kavu::Brask::Gameplay::Items::Persons::Players::Animations::IPlayerAnimatorSetProvider>(),
        nullptr);
    EXPECT_NE(gameplay->Resolve<
                  Deactivation::IChaserProvider<Kavu::Brask::HospitalStreet::Persons::Girls::Chasers::IGirlChaser>>(),
              nullptr);
    EXPECT_NE(gameplay->Resolve<Deactivation::IChaserProvider<
                  Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers::IHoboChaser>>(),
              nullptr);
    EXPECT_NE(gameplay->Resolve<Deactivation::IChaserProvider<
                  Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser>>(),
              nullptr);
    ASSERT_TRUE(RunUntil([this] { return Started(); }, 5000));
    // A base query without fields. The fade-out and fade-in copy it and add their own target
    // alpha, and the completion entries reuse its subject, so all of them speak of the same
    // screen.
    const LogQuery fadingScreen{"tween", std::string(ScopePath) + "/FadingScreen", "FadeTo", {}};
    auto fadeOut = fadingScreen;
    fadeOut.fields = {{"alpha", "0"}, {"seconds", "1"}};
    // The order carries the meaning: items are made before the intro camera is raised, the player
    // begins to play before the screen clears, and the level start is logged only after the
    // stand-up.
    ExpectSequence({Call("EpisodeManager", "PlayMusic"),
                    Call("StandIn", "Created", {{"key", "Player"}}),
                    MaraBuilt(),
                    {"camera", "*/IntroCamera", "SetPriority", {{"priority", "2"}}},
                    {"camera", "*/CameraBrain", "BlendFinished", {}},
                    Call("Player", "PlayAsync"),
                    fadeOut,
                    {"tween", fadingScreen.subject, "Complete", {}},
                    Call("Player", "AwaitStandUpNearStartPointAsync"),
                    Call("Player", "StoodUp"),
                    {"camera", "*/RunDistantCamera", "SetPriority", {{"priority", "2"}}},
                    AnalyticsEvent("level_start"),
                    Call("Player", "AwaitNextItemPassedAsync")});
    RunFor(600);
    ExpectLogged({"audio", std::string(ScopePath) + "/Audio/AtmosphereSound", "Play", {{"clip", "Tension"}}});
    // The number of instantiations just before the death, compared with the same count at the end.
    // It must be taken before Die, or objects made in response to the death would be hidden in it.
    const auto made = Engine().Events().Find({"scene", "", "Instantiate", {}}).size();

    // Limits the wait below to records written after this point, so that only a load caused by the
    // death can end it.
    const auto death = Engine().Events().Mark();
    player->Die();
    auto fadeIn = fadingScreen;
    fadeIn.fields = {{"alpha", "1"}, {"seconds", "1"}};
    // The 3000 ms have to cover the whole way from the death to the reload, including the fade to
    // full alpha, which takes one second by itself.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !Engine().Events().Find({"scene", "SceneLoader", "LoadGameplayAsync", {}}, death).empty();
        },
        3000));
    ExpectSequence({AnalyticsEvent("player_died"),
                    {"audio", std::string(ScopePath) + "/Audio/Music", "Play", {{"clip", "GameOver"}}},
                    fadeIn,
                    {"tween", fadingScreen.subject, "Complete", {}},
                    {"scene", "SceneLoader", "LoadGameplayAsync", {}}});
    // The tutorial counts no death and asks nothing.
    ExpectNotLogged(Call("AdsScheduler", "CountDeathsSinceInt"));
    EXPECT_TRUE(Engine().Events().Find({"scene", "SceneLoader", "LoadSafeSpaceAsync", {}}).empty());
    // The spawn loop's pass after the death made nothing new.
    EXPECT_EQ(Engine().Events().Find({"scene", "", "Instantiate", {}}).size(), made);
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
