#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/audio/controllers/IAudioController.h"
#include "app/episodes/configs/base/EpisodeKind.h"
#include "content/Content.h"
#include "content/scenes/GameplayGroups.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/hydrants/path_items/IHydrant.h"
#include "gameplay/items/props/controllers/BreakableV2.h"
#include "gameplay/items/props/path_items/IProp.h"
#include "gameplay/scene/audio/RunnerSoundController.h"
#include "gameplay/scene/audio/RunnerSoundKind.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "gameplay/spawning/path_items/setup/ChasmSetup.h"
#include "gameplay/spawning/path_items/setup/IItemSetup.h"
#include "gameplay/spawning/path_items/setup/PropSetup.h"
#include "gameplay/spawning/path_items/setup/check_points/CheckPointSetup.h"
#include "gameplay/spawning/path_items/setup/continuous/GroundSetup.h"
#include "gameplay/spawning/path_items/setup/extras/ExtraItemSetup.h"
#include "gameplay/spawning/path_items/setup/key_elements/KeyElementSetup.h"
#include "gameplay/spawning/path_items/setup/traps/TrapSetup.h"
#include "gameplay/spawning/path_items/setup/traps/UpDownTrapSetup.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "persons/health/hits/IInteractable.h"
#include "platform/animation/Animator.h"
#include "platform/async/Task.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Input.h"
#include "platform/engine/Managed.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/text/Enum.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/gameplay/items/traps/TrapFixture.h"
#include "tests/gameplay/spawning/SpawnerTree.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/input/controllers/ItemUserInputController.h"
#include "timing/tutorial/ITutorialPresenter.h"
#include "timing/tutorial/controllers/ArrowTutorialController.h"
#include "timing/tutorial/controllers/GestureTutorialController.h"
#include "timing/tutorial/controllers/texts/ArrowTextTutorialController.h"
#include "timing/tutorial/controllers/texts/GestureTextTutorialController.h"

namespace {

namespace Gameplay = Kavu::Brask::Gameplay;
namespace Eng = Kavu::Platform::Engine;
namespace Setup = Gameplay::Spawning::PathItems::Setup;
namespace Tutorials = Gameplay::Tutorials::Controllers;
using Gameplay::Audio::RunnerSoundKind;
using Gameplay::Items::ItemKind;
using Gameplay::Spawning::Installations::Scopes::ISpawnerScope;
using Gameplay::Spawning::Installations::Scopes::SpawnerScope;
using Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using PendulumKind = Gameplay::Timings::Pendulum::PendulumKind;

// The scene services the trap fixture stands in for, with the runner's sounds that props play.
class SceneStandIn : public Kavu::Testing::Traps::SceneServices {
public:
    // Must be set before Configure runs, because Configure registers whatever pointer it holds
    // then. SetUp fills it in the initialiser it passes to AddComponent.
    std::shared_ptr<Gameplay::Audio::RunnerSoundController> runnerSounds;

    void Configure(Kavu::Platform::DI::ContainerBuilder& builder) override {
        // The base registrations stay in place; the sound controller is added to them under the
        // interface that its consumers resolve.
        SceneServices::Configure(builder);
        builder.RegisterInstance(runnerSounds)
            .As<Kavu::Brask::Application::Audio::Controllers::IAudioController<RunnerSoundKind>>();
    }
};

// Counts the taps it is handed; it runs no bar.
class CountingHandler : public virtual Gameplay::Timings::Input::IUserInputHandler, public virtual Eng::Managed {
public:
    // Counts calls and nothing else, so a test can tell one accepted tap from two.
    void Handle() override { ++handled; }
    Kavu::Platform::Async::Task<Gameplay::Timings::Pendulum::Timings::Timing> AwaitUserInputAsync(
        PendulumKind, std::shared_ptr<Gameplay::Tutorials::Presenters::ITutorialPresenter>) override {
        // Throws instead of returning a task that would not finish, so a test that starts a timing
        // bar by mistake fails at once.
        throw Eng::NotImplementedError();
    }
    Kavu::Platform::Async::Task<Gameplay::Timings::Pendulum::Timings::Timing> AwaitUserInputAsync(
        PendulumKind, std::vector<std::shared_ptr<Gameplay::Tutorials::Presenters::ISlowMotionPresenter>>) override {
        // The slow-motion overload throws for the same reason as the one above.
        throw Eng::NotImplementedError();
    }

    // Public so that the test can read it directly once the frames that deliver the taps have run.
    int handled = 0;
};

// Builds the object tree Gameplay, with RunnerSounds and Spawners as its children, anew for each
// test. The order in SetUp matters: content first, then sounds, then services, then the spawner
// scope, since each later step uses what an earlier one made.
class ItemTemplatesTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The table is reached by reference through a function and is not owned by the fixture.
        // Clearing it first means the groups seen by a test come from the RegisterAll call below.
        Kavu::Content::Scenes::GameplayGroupTemplates().clear();
        Kavu::Content::RegisterAll(Engine());
        const auto root = scene->CreateChild("Gameplay");
        const auto sounds = root->CreateChild("RunnerSounds");
        // The speaker goes onto the same object before the sound controller is added, so it is
        // already there when the controller is set up.
        AddSpeaker(*sounds);
        const auto runner = sounds->AddComponent<Gameplay::Audio::RunnerSoundController>(
            [](Gameplay::Audio::RunnerSoundController& controller) {
                // Two sound kinds get a clip here, KeyFound and DropKey. A test whose items play
                // another runner sound has to add an entry for it.
                controller._audioItemControllers.emplace_back(RunnerSoundKind::KeyFound, MakeClip("KeyFound", 0.1f));
                controller._audioItemControllers.emplace_back(RunnerSoundKind::DropKey, MakeClip("DropKey", 0.1f));
            });
        // The lambda holds the local runner pointer by reference, so it has to run within this
        // call, before SetUp returns.
        services = root->AddComponent<SceneStandIn>([&runner](SceneStandIn& s) { s.runnerSounds = runner; });
        gameplay = root->CreateChild("Spawners")
                       ->AddComponent<Kavu::Testing::SpawnerTree::GameplayScope>(
                           [this](Kavu::Testing::SpawnerTree::GameplayScope& s) {
                               // Makes the services scope the parent, so that what SceneStandIn
                               // registers can be resolved from the spawner scopes below.
                               s.parent = services;
                               // Has to follow RegisterAll, because the table is empty until then.
                               s.groups = Kavu::Content::Scenes::GameplayGroupTemplates();
                           });
    }

    void TearDown() override {
        // Empties the shared table again, so the templates registered here do not leak into a
        // later test in the same process.
        Kavu::Content::Scenes::GameplayGroupTemplates().clear();
        WidgetFixture::TearDown();
    }

    // The spawner scope of a setup's key, reached as the spawner reaches it.
    std::shared_ptr<ISpawnerScope> SpawnerOf(const Setup::IItemSetup& setup) {
        // Looks up in two steps: the group key picks the group's scope, and the item key picks the
        // spawner within that group.
        const auto groups =
            gameplay->Resolve<Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>();
        // GetOrAdd makes a scope on first use and finds it again afterwards. The tests lean on
        // this: they call SpawnerOf after Spawn and expect the very spawner that already holds the
        // item.
        return groups->GetOrAdd(setup.Key().GroupKey())->GetSpawnerScopeProvider()->GetOrAdd(setup.Key().Key());
    }

    // The item of a setup at `distance`, made as the spawner makes it and awaited until it stands there.
    std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>> Spawn(const Setup::IItemSetup& setup, float distance) {
        // The result can be null: the tutorial test expects that for a ground piece of zero
        // length. Callers therefore check the item before using it.
        return Await(setup.CreateAsync(SpawnerOf(setup), distance));
    }

    // Gives access to the scene object behind the interface. The spawner must be a SpawnerScope,
    // since the cast result is dereferenced without a check. The returned reference does not keep
    // the object alive, so it is good while the spawner stays in the scene.
    static Eng::SceneObject& ObjectOf(const std::shared_ptr<ISpawnerScope>& spawner) {
        return std::dynamic_pointer_cast<SpawnerScope>(spawner)->SceneObject();
    }

    // Kept as a field so that tests can read the services' state afterwards, such as the episode's
    // count of collected keys.
    std::shared_ptr<SceneStandIn> services;
    // The root from which SpawnerOf resolves the group provider.
    std::shared_ptr<Kavu::Testing::SpawnerTree::GameplayScope> gameplay;
};

// Ties a spawner key to a setup that should produce it and to the item kind expected from it. The
// key is stated separately from the setup so that a test can compare the two.
struct KeyRow {
    SpawnerKey key;
    std::shared_ptr<Setup::IItemSetup> setup;
    ItemKind kind;
    // Props, hydrants and road signs take taps on themselves and show hints of their own.
    bool clickable = false;
};

// Makes new setups on every call, so tests share no setup objects. The order carries meaning: the
// hydrant test takes index 2, so a row added above the hydrant shifts it and trips that test's key
// check.
std::vector<KeyRow> KeyRows() {
    using Setup::CheckPoints::CheckPointKind;
    using Setup::CheckPoints::CheckPointSetup;
    using Setup::KeyElements::KeyElementKind;
    using Setup::KeyElements::KeyElementSetup;
    // Five of the fourteen rows set clickable; the others keep the default of false. PropTrash is
    // the one prop row whose last constructor argument is true, which fits the prop test's demand
    // for exactly one prop with a key. Each key appears once, which the check for a single child
    // per spawner depends on.
    return {
        {.key = SpawnerKey::StartPoint,
         .setup = std::make_shared<CheckPointSetup>(CheckPointKind::StartPoint, 0.0f, 0),
         .kind = ItemKind::StartPoint},
        {.key = SpawnerKey::CheckPointFinish,
         .setup = std::make_shared<CheckPointSetup>(CheckPointKind::CheckPointFinish, 30.0f, 0),
         .kind = ItemKind::CheckPoint},
        {.key = SpawnerKey::Hydrant,
         .setup = std::make_shared<KeyElementSetup>(KeyElementKind::Hydrant, 30.0f, 0),
         .kind = ItemKind::Hydrant,
         .clickable = true},
        {.key = SpawnerKey::RoadSignBo,
         .setup = std::make_shared<KeyElementSetup>(KeyElementKind::RoadSignBo, 30.0f, 0),
         .kind = ItemKind::RoadSign,
         .clickable = true},
        {.key = SpawnerKey::PropSign70,
         .setup = std::make_shared<Setup::Props::PropSetup>(SpawnerKey::PropSign70, 23.0f, 0, 1, false),
         .kind = ItemKind::Prop,
         .clickable = true},
        {.key = SpawnerKey::PropTrash,
         .setup = std::make_shared<Setup::Props::PropSetup>(SpawnerKey::PropTrash, 23.0f, 0, 2, true),
         .kind = ItemKind::Prop,
         .clickable = true},
        {.key = SpawnerKey::PropEpisode1,
         .setup = std::make_shared<Setup::Props::PropSetup>(SpawnerKey::PropEpisode1, 6.0f, 0, 3, false),
         .kind = ItemKind::Prop,
         .clickable = true},
        {.key = SpawnerKey::ChasmTrap,
         .setup = std::make_shared<Setup::Chasms::ChasmSetup>(10.0f, 0, PendulumKind::Bad40Normal80Perfect2000),
         .kind = ItemKind::Chasm},
        {.key = SpawnerKey::BrokenElectricFenceTrap,
         .setup = std::make_shared<Setup::Traps::TrapSetup>(Setup::Traps::SimpleTrapKind::BrokenElectricFence, 23.0f, 0,
                                                            PendulumKind::Bad60Perfect2000),
         .kind = ItemKind::BrokenElectricFence},
        {.key = SpawnerKey::WallTrap,
         .setup = std::make_shared<Setup::Traps::UpDownTrapSetup>(Setup::Traps::UpDownTrapKind::Wall, 23.0f, 0,
                                                                  PendulumKind::Bad60Perfect2000),
         .kind = ItemKind::Wall},
        {.key = SpawnerKey::DownhillTrap,
         .setup = std::make_shared<Setup::Traps::UpDownTrapSetup>(Setup::Traps::UpDownTrapKind::Downhill, 0.0f, 1,
                                                                  PendulumKind::Bad60Perfect2000),
         .kind = ItemKind::Downhill},
        {.key = SpawnerKey::ExtraEpisode1,
         .setup = std::make_shared<Setup::Extras::ExtraItemSetup>(SpawnerKey::ExtraEpisode1, 5.0f, 0),
         .kind = ItemKind::Extra},
        {.key = SpawnerKey::ExtraStuffEpisode1,
         .setup = std::make_shared<Setup::Extras::ExtraItemSetup>(SpawnerKey::ExtraStuffEpisode1, 6.0f, 0),
         .kind = ItemKind::Extra},
        {.key = SpawnerKey::GroundEpisode1,
         .setup = std::make_shared<Setup::Continuous::GroundSetup>(SpawnerKey::GroundEpisode1, 0.0f, 1, 25.0f),
         .kind = ItemKind::Ground},
    };
}

// Walks all the rows in one scene, so the items of earlier rows still stand while later ones are
// made.
TEST_F(ItemTemplatesTest, EachKeyMakesItsItemThroughItsSpawnerAndTheItemStandsWhereItsSetupPutsIt) {
    float distance = 10.0f;
    for (const auto& row : KeyRows()) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(row.key));
        // Checks the row itself first: a setup that maps to another key would make the checks
        // below speak about the wrong spawner.
        ASSERT_EQ(row.setup->Key().Key(), row.key);
        // Raised before the spawn, so the first item stands at 50, the second at 90 and the
        // fourteenth at 610. Distinct distances show that an item took its own value and not a
        // neighbour's.
        distance += 40.0f;
        const auto item = Spawn(*row.setup, distance);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemKind(), row.kind);
        EXPECT_FLOAT_EQ(item->Distance(), distance);
        EXPECT_EQ(item->GroundLevel(), row.setup->GroundLevel());
        // One item scope, under the spawner of its key.
        const auto& spawner = ObjectOf(SpawnerOf(*row.setup));
        // The expected name is the key's enum name with a suffix, for example HydrantSpawner.
        EXPECT_EQ(spawner.Name(), Kavu::Platform::Text::EnumName(row.key) + "Spawner");
        // Each key is spawned once in this test, so a second child would be a stray or duplicated
        // item scope.
        EXPECT_EQ(spawner.Children().size(), 1U);
    }
}

// Covers the rows marked clickable, first the tap path and then the hint path, on the same spawned
// item.
TEST_F(ItemTemplatesTest, ClickableItemsTakeOneTapPerRegistrationAndShowTheirOwnHints) {
    for (const auto& row : KeyRows()) {
        if (!row.clickable) {
            continue;
        }
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(row.key));
        const auto item = Spawn(*row.setup, 100.0f);
        const auto& spawner = ObjectOf(SpawnerOf(*row.setup));
        // The item itself must implement both interfaces. The casts give null if it does not, and
        // the assertions below stop the test before either pointer is used.
        const auto container = std::dynamic_pointer_cast<Gameplay::Timings::Input::IUserInputContainer>(item);
        const auto presenter = std::dynamic_pointer_cast<Gameplay::Tutorials::Presenters::ITutorialPresenter>(item);
        ASSERT_NE(container, nullptr);
        ASSERT_NE(presenter, nullptr);

        // The tap zone is looked up under the spawner, because the press below is addressed by the
        // scene path of the object that holds it.
        const auto tapZone =
            spawner.FindComponentUnder<Gameplay::Timings::Input::Controllers::ItemUserInputController>(true);
        ASSERT_NE(tapZone, nullptr);
        const auto handler = std::make_shared<CountingHandler>();
        // One registration is good for one tap. The handler is registered once here and pressed
        // twice below to prove that.
        container->RegisterUserInputHandler(handler);
        Eng::Input::PressCollider(tapZone->SceneObject().Path());
        Eng::Input::PressCollider(tapZone->SceneObject().Path());
        // The presses are followed by frames before the count is read, which gives a second
        // delivery the chance to show up as 2.
        RunFrames(2);
        EXPECT_EQ(handler->handled, 1);

        // These four lookups must find components on inactive objects too, as the hints are
        // expected to be hidden right after the spawn.
        const auto arrow = spawner.FindComponentUnder<Tutorials::Arrows::ArrowTutorialController>(true);
        const auto arrowText = spawner.FindComponentUnder<Tutorials::Texts::ArrowTextTutorialController>(true);
        const auto gesture = spawner.FindComponentUnder<Tutorials::Gestures::GestureTutorialController>(true);
        const auto gestureText = spawner.FindComponentUnder<Tutorials::Texts::GestureTextTutorialController>(true);
        ASSERT_TRUE(arrow && arrowText && gesture && gestureText);
        // Reads the live state each time it is called, in the order arrow, arrow text, gesture,
        // gesture text. Activity in the hierarchy is used, so a hint under a hidden parent counts
        // as hidden.
        const auto shown = [&]() {
            return std::vector<bool>{
                arrow->SceneObject().ActiveInHierarchy(), arrowText->SceneObject().ActiveInHierarchy(),
                gesture->SceneObject().ActiveInHierarchy(), gestureText->SceneObject().ActiveInHierarchy()};
        };
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
        // Show brings up the arrow with its text and leaves both gesture hints off.
        presenter->Show();
        EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
        // WhilePerfect keeps the arrow but swaps its text for the gesture text. The gesture hint
        // itself stays hidden.
        presenter->WhilePerfect();
        EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true}));
        // Hide has to clear what either earlier call left on, here the arrow and the gesture text.
        presenter->Hide();
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    }
}

// Strikes each prop with a light body, expects one break from it, and compares the episode's
// collected keys with a running total.
TEST_F(ItemTemplatesTest, APropBreaksUnderABodyOfTheLeastMassAndAKeyPropHandsItsKey) {
    int collected = 0;
    for (const auto& row : KeyRows()) {
        // The kind is tested before spawning, so rows of other kinds create nothing; for them the
        // cast receives null and the loop moves on.
        const auto prop = std::dynamic_pointer_cast<Gameplay::Items::Props::PathItems::IProp>(
            row.kind == ItemKind::Prop ? Spawn(*row.setup, 100.0f) : nullptr);
        if (!prop) {
            continue;
        }
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(row.key));
        int breaks = 0;
        // Subscribed before the striker exists, so the break cannot be missed. The counter is
        // local to this round, so each prop starts from zero.
        prop->Break().Subscribe([&breaks] { ++breaks; });
        const auto& spawner = ObjectOf(SpawnerOf(*row.setup));
        // Searched without the flag that other lookups here pass, since the striker has to hit the
        // variant on show.
        const auto variant = spawner.FindComponentUnder<Gameplay::Items::Props::Controllers::BreakableV2>();
        ASSERT_NE(variant, nullptr);

        // A body of mass 1, the default, strikes the variant the prop shows.
        const auto striker = scene->CreateChild("Striker");
        striker->AddComponent<Kavu::Platform::Physics::SphereCollider>();
        // Kinematic, so neither gravity nor the contact moves the striker away from the prop.
        striker->AddComponent<Kavu::Platform::Physics::RigidBody>()->SetIsKinematic(true);
        // Placed right on the variant, so the two overlap from the next physics step and no
        // approach has to be simulated.
        striker->Transform().SetPosition(variant->Transform().Position());
        RunFrames(1);
        EXPECT_EQ(breaks, 1);
        // Time passes between the break and the reading of the key count, so the collection need
        // not be immediate.
        RunFor(3100);
        // The next prop is spawned at the same distance of 100, where a striker left behind could
        // hit it too early. The frame after this lets the removal take effect.
        Eng::Destroy(striker);
        RunFrames(1);
        if (prop->HasKey()) {
            ++collected;
        }
        // The episode lives for the whole test, so its count is compared with a total over all
        // props so far. With the key on the second of the three props, the expected values run 0,
        // 1, 1.
        EXPECT_EQ(services->episode->CollectedCount(), collected);
    }
    // Guards the loop itself: without a key prop among the rows the comparisons above would pass
    // with zeros.
    EXPECT_EQ(collected, 1);
}

// Starts the break through the general interaction interface, then checks the log for the sounds
// that the animation's events trigger.
TEST_F(ItemTemplatesTest, ABrokenHydrantSpraysOnThroughItsBreakAnimationsSounds) {
    const auto row = KeyRows()[2];
    // Pins the index used above to the hydrant, so a reordered table stops the test here with a
    // clear message.
    ASSERT_EQ(row.key, SpawnerKey::Hydrant);
    const auto hydrant =
        std::dynamic_pointer_cast<Gameplay::Items::Hydrants::PathItems::IHydrant>(Spawn(*row.setup, 100.0f));
    ASSERT_NE(hydrant, nullptr);
    const auto& spawner = ObjectOf(SpawnerOf(*row.setup));
    const auto animator = spawner.FindComponentUnder<Kavu::Platform::Animation::Animator>(true);
    ASSERT_NE(animator, nullptr);
    // The animator must be off until the hydrant is hit; otherwise the later check that it is
    // enabled would prove nothing.
    EXPECT_FALSE(animator->Enabled());

    // The same item is seen here as something that can be hit, which is a different interface from
    // IHydrant.
    Await(std::dynamic_pointer_cast<Gameplay::Items::Persons::Hits::IInteractable>(hydrant)->InteractAsync());
    EXPECT_TRUE(animator->Enabled());
    // The sound events sit inside the animation, so time has to run on before the log is read.
    RunFor(1500);
    // Both sound events reached their receiver, and neither stopped the water's loop.
    ExpectLogged({"audio", "", "Play", {{"clip", "HydrantDrop"}}});
    ExpectLogged({"audio", "", "Play", {{"clip", "HydrantBreak"}}});
    ExpectNotLogged({"audio", "", "Stop", {{"clip", "Water"}}});
    // Comes after the check that the water was not stopped, so a stop caused by this call cannot
    // affect that result.
    hydrant->TurnOffWater();
}

// Builds the real tutorial path and spawns its items one by one, leaving out the player and
// enemies.
TEST_F(ItemTemplatesTest, EveryNonPersonSetupOfTheTutorialComposes) {
    namespace Episodes = Kavu::Testing::Episodes;
    Episodes::ConfigFactory configs;
    const auto built =
        configs.Create(Kavu::Brask::Application::Episodes::Configs::Base::EpisodeKind::Tutorial)
            ->Build(std::make_shared<Episodes::TableBalance>(), std::make_shared<Episodes::CountingKeysIssuer>(1));
    // A set, because a key may occur several times on the path and the final comparison is about
    // which keys occur.
    std::set<SpawnerKey> keys;
    for (const auto& entry : built->GetItemSetups()) {
        const auto& setup = *entry.ItemSetup();
        const auto group = setup.Key().GroupKey();
        // Skipped before the key is recorded, so persons do not appear in the expected set below.
        if (group == SpawnerGroupKey::Player || group == SpawnerGroupKey::Enemy) {
            continue;
        }
        SCOPED_TRACE(setup.ToString());
        // Recorded before the zero-length check, so a ground piece counts as met even when it
        // yields no item.
        keys.insert(setup.Key().Key());
        const auto item = Spawn(setup, entry.Distance());
        // A ground piece between two items that touch has no length and is no item.
        if (setup.Key().Key() == SpawnerKey::GroundEpisode1 && setup.Length() == 0.0f) {
            // A null item is the correct outcome here, and the loop moves on because there is no
            // distance to check.
            EXPECT_EQ(item, nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_FLOAT_EQ(item->Distance(), entry.Distance());
    }
    // The path as the tutorial builds it, so that no key of it goes untried; each has its row above.
    EXPECT_EQ(keys,
              (std::set<SpawnerKey>{SpawnerKey::StartPoint, SpawnerKey::ChasmTrap, SpawnerKey::Hydrant,
                                    SpawnerKey::PropSign70, SpawnerKey::BrokenElectricFenceTrap, SpawnerKey::PropTrash,
                                    SpawnerKey::WallTrap, SpawnerKey::DownhillTrap, SpawnerKey::CheckPointFinish,
                                    SpawnerKey::ExtraEpisode1, SpawnerKey::GroundEpisode1}));
    // The check runs one way: every tutorial key needs a row, while rows may hold more.
    // RoadSignBo, PropEpisode1 and ExtraStuffEpisode1 have rows but are not on the tutorial's
    // path.
    std::set<SpawnerKey> listed;
    for (const auto& row : KeyRows()) {
        listed.insert(row.key);
    }
    for (const auto key : keys) {
        EXPECT_EQ(listed.count(key), 1U) << Kavu::Platform::Text::EnumName(key) << " has no row";
    }
}

// SetUp has already registered the content once, so the two calls below make it three
// registrations into the same table.
TEST_F(ItemTemplatesTest, RegisteringAgainLeavesOneGroupPerKeyAndOthersGroupsInPlace) {
    // Bound by reference on purpose: the insert and the later counts must act on the shared table
    // and not on a copy.
    auto& table = Kavu::Content::Scenes::GameplayGroupTemplates();
    // A group no content registers.
    table.insert(table.begin(),
                 Kavu::Testing::SpawnerTree::MakeGroupTemplate(SpawnerGroupKey::Unknown, "UnknownStandIn", {}));
    Kavu::Content::RegisterAll(Engine());
    Kavu::Content::RegisterAll(Engine());
    // Missing entries start at zero, so a group registered twice would show as 2 and fail the
    // comparison as a whole.
    std::map<SpawnerGroupKey, int> counts;
    for (const auto& group : table) {
        ++counts[group.Key()];
    }
    EXPECT_EQ(counts, (std::map<SpawnerGroupKey, int>{{SpawnerGroupKey::Trap, 1},
                                                      {SpawnerGroupKey::Continuous, 1},
                                                      {SpawnerGroupKey::Extra, 1},
                                                      {SpawnerGroupKey::KeyElement, 1},
                                                      {SpawnerGroupKey::Player, 1},
                                                      {SpawnerGroupKey::Enemy, 1},
                                                      {SpawnerGroupKey::Unknown, 1}}));
    // The foreign group was put in front, so finding it there still shows that registering again
    // neither removed it nor moved it.
    EXPECT_EQ(table.front().Template()->name, "UnknownStandIn");
}

}  // namespace
