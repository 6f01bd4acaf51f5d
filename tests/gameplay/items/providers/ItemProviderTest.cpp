/*
 * Drives the item registry through its interface, resolved from a real container, with hand-placed
 * test items. The tests share one order of work: add items, move or hide some of them by writing
 * their fields, then ask for neighbours, typed lookups or a level change. Two orders matter here,
 * the order of registration and the order by distance, and the second is refreshed by a separate
 * call after items move. The last two tests check the distance comparison alone, with no container
 * or engine.
 */
#include "gameplay/items/providers/ItemProvider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "persons/player/IPlayer.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/gameplay/items/RegistryItems.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing::Registry {
namespace {

namespace DI = Platform::DI;
using Brask::Gameplay::Items::Providers::IItemProvider;
using Brask::Gameplay::Items::Providers::ItemProvider;
using Brask::Gameplay::Items::Providers::PathItemDistanceComparer;
using Brask::Gameplay::Spawning::PathItems::IItem;
using Brask::Gameplay::Spawning::PathItems::Custom::IDetectableItem;

// Builds a fresh registry for each test. The items are plain objects whose fields the tests change
// after registration, which is how movement and hiding are played out without a scene.
class ItemProviderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DI::ContainerBuilder builder;
        // The origin text ends up in the registry's error data. The test for a person without
        // neighbours expects just the part before the bracket, "Gameplay".
        builder.SetOrigin("Gameplay (GameplayScope)");
        builder.Register<ItemProvider>(DI::Lifetime::Singleton).AsInterfaces();
        container = builder.Build();
        registry = container->Resolve<IItemProvider>();
    }
    void TearDown() override {
        // The container goes first, while the engine that the base fixture owns is still up.
        container->Dispose();
        EngineFixture::TearDown();
    }

    // Registers one item and hands it back, so that a test can move it or hide it later. With no
    // level given the item stands on level 0.
    std::shared_ptr<TestItem> Add(float distance, std::int32_t groundLevel = 0) {
        auto item = std::make_shared<TestItem>(distance, groundLevel);
        registry->AddRange({item});
        return item;
    }

    // Reduces a result to its distances, keeping the order, so one comparison checks which items
    // came back and in what order.
    static std::vector<float> Distances(const std::vector<std::shared_ptr<IDetectableItem>>& items) {
        std::vector<float> distances;
        for (const auto& item : items) {
            distances.push_back(item->Distance());
        }
        return distances;
    }

    std::shared_ptr<DI::Container> container;
    std::shared_ptr<IItemProvider> registry;
    // Not registered by the fixture: a test that wants the person among the items adds it. gtest
    // makes a new fixture object per test, so a changed distance or level does not leak into the
    // next one.
    std::shared_ptr<TestPerson> person = std::make_shared<TestPerson>();
};

// Items go in as 30, 10, 20 with no reorder call, so adding must itself leave them searchable by
// distance. The item at 22 is on another level and the one at 24 is hidden; both lie close to the
// person and must be passed over.
TEST_F(ItemProviderTest, NeighboursAreTheNearestBehindThenTheOneAtOrAfterThePersonOnItsLevelAmongWhatItDetects) {
    Add(30);
    Add(10);
    Add(20);
    Add(22, 1);
    Add(24)->detectable = false;
    registry->AddRange({person});

    struct Case {
        float person;
        std::vector<float> expected;
    };
    // At 25 the neighbours are 20 and 30. At 5 nothing is behind and at 35 nothing is ahead, so
    // one item comes back. At 20 the item at the same distance counts as the one ahead, which
    // leaves 10 behind.
    for (const auto& row : {Case{.person = 25, .expected = {20, 30}}, Case{.person = 5, .expected = {10}},
                            Case{.person = 35, .expected = {30}}, Case{.person = 20, .expected = {10, 20}}}) {
        SCOPED_TRACE(row.person);
        // The person moves without a reorder, so the search has to use its present distance and
        // must leave the person itself out of the result.
        person->distance = row.person;
        EXPECT_EQ(Distances(registry->GetClosestItems(person)), row.expected);
    }
}

TEST_F(ItemProviderTest, PersonWithNoOtherDetectableItemOnItsLevelFindsNone) {
    Add(10, 1);
    Add(12)->detectable = false;
    registry->AddRange({person});
    // Level 0 holds just the hidden item and the person, level 5 holds nothing. The visible item
    // on level 1 must not be offered to either, and the lookup throws instead of returning an
    // empty list.
    for (const std::int32_t level : {0, 5}) {
        SCOPED_TRACE(level);
        person->groundLevel = level;
        const auto data =
            ExpectKavuException([&] { (void)registry->GetClosestItems(person); }, "No path item found", {"Origin"});
        EXPECT_EQ(DataValue(data, "Origin"), "Gameplay");
    }
}

TEST_F(ItemProviderTest, MovedItemKeepsItsOldPlaceUntilTheItemsAreReordered) {
    const auto first = Add(10);
    Add(20);
    Add(30);
    // The stored order is now 25, 20, 30. A person at 22 still gets 20 and 30, because the moved
    // item keeps the first place it had at distance 10.
    first->distance = 25;
    person->distance = 22;
    EXPECT_EQ(Distances(registry->GetClosestItems(person)), (std::vector<float>{20, 30}));

    // Sorting again gives 20, 25, 30, so the moved item becomes the neighbour ahead. Code that
    // moves items has to make this call before it relies on neighbours.
    registry->ReorderItems();
    EXPECT_EQ(Distances(registry->GetClosestItems(person)), (std::vector<float>{20, 25}));
}

TEST_F(ItemProviderTest, OnlyDetectableItemsAreRegistered) {
    const auto detectable = std::make_shared<TestItem>(10);
    // Plain items in the same batch are dropped without an error, and the detectable one between
    // them is still taken.
    registry->AddRange({std::make_shared<PlainItem>(5, 0, ItemKind::Extra), detectable,
                        std::make_shared<PlainItem>(15, 0, ItemKind::Ground)});
    const auto all = registry->GetAll<IItem<>>();
    ASSERT_EQ(all.size(), 1U);
    EXPECT_TRUE(Platform::Engine::SameObject(all[0], detectable));
}

TEST_F(ItemProviderTest, TypedLookupsFollowRegistrationOrder) {
    // Created first but registered last, so the expected order shows that registration decides and
    // not creation.
    const auto second = std::make_shared<TestPerson>(40);
    const auto wall = Add(30);
    registry->AddRange({person, std::make_shared<PlainItem>(1, 0, ItemKind::Extra), second});
    const auto persons = registry->GetAll<Brask::Gameplay::Items::Persons::PathItems::IPerson>();
    ASSERT_EQ(persons.size(), 2U);
    EXPECT_TRUE(Platform::Engine::SameObject(persons[0], person));
    EXPECT_TRUE(Platform::Engine::SameObject(persons[1], second));
    EXPECT_TRUE(Platform::Engine::SameObject(registry->GetFirst<TestItem>(), wall));

    // A lookup for a type with no registered item throws rather than returning null, and the error
    // data carries the short type name without its namespaces.
    const auto data = ExpectKavuException(
        [&] { (void)registry->GetFirst<Brask::Gameplay::Items::Persons::Players::IPlayer>(); },
        "Cannot find path item. You might have forgotten to add it in EpisodeConfig.", {"TPathItem"});
    EXPECT_EQ(DataValue(data, "TPathItem"), "IPlayer");
}

// The result is the other item's level minus the asked item's level: 0 - 1 = -1 for the downhill.
// The asked item is registered too and must not answer for itself.
TEST_F(ItemProviderTest, GroundLevelChangeIsTheLevelOfAnotherItemAtTheSameDistance) {
    const auto downhill = std::make_shared<TestItem>(50, 1, ItemKind::Downhill);
    registry->AddRange({downhill});
    const auto below = Add(50, 0);
    Add(50, 1);
    EXPECT_EQ(registry->GetGroundLevelChange(downhill), -1);
    // The item need not be registered itself; the first other item in registration order answers.
    EXPECT_EQ(registry->GetGroundLevelChange(std::make_shared<TestItem>(50, 3)), -2);

    // No reorder follows, so the present distance is what gets compared. The second item on level
    // 1 still stands at 50, yet the lookup throws: an item on the same level is no answer.
    below->distance = 50.5F;
    ExpectKavuException([&] { (void)registry->GetGroundLevelChange(downhill); },
                        "Cannot find another path item at the same distance.", {});
}

TEST(PathItemDistanceComparerTest, NanComesFirstAndEqualDistancesCompareEqual) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float x;
        float y;
        int expected;
    };
    // NaN sorts before even minus infinity and equals itself, which keeps the order consistent for
    // sorting; a bare less-than would be false both ways. Negative and positive zero count as the
    // same distance.
    for (const auto& row :
         {Case{.x = 1, .y = 2, .expected = -1}, Case{.x = 2, .y = 1, .expected = 1},
          Case{.x = nan, .y = -infinity, .expected = -1}, Case{.x = infinity, .y = nan, .expected = 1},
          Case{.x = nan, .y = nan, .expected = 0}, Case{.x = -0.0F, .y = 0.0F, .expected = 0}}) {
        SCOPED_TRACE(testing::Message() << row.x << " vs " << row.y);
        EXPECT_EQ(PathItemDistanceComparer::CompareDistances(row.x, row.y), row.expected);
    }
}

// A null item is an error here, not a value with a place in the order.
TEST(PathItemDistanceComparerTest, NullItemsCannotBeCompared) {
    const std::shared_ptr<IItem<>> item = std::make_shared<TestItem>(1);
    ExpectKavuException([&] { (void)PathItemDistanceComparer().Compare(item, nullptr); },
                        "Cannot compare null path items.", {});
}

}  // namespace
}  // namespace Kavu::Testing::Registry
