/*
 * Checks a window that moves along an episode's path with the player, reaching 9000 ahead
 * inclusive and less than 50 behind. TryGet returns just the entries that entered since the
 * previous call, while MinIndex and MaxIndex span everything inside. The navigator remembers the
 * last window, so a result depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/episodes/built/BuiltEpisode.h"
#include "app/episodes/navigators/SpawnerNavigator.h"
#include "gameplay/spawning/path_items/setup/extras/ExtraItemSetup.h"

namespace Kavu::Brask::Application::Episodes::Navigators {
namespace {

using Built::BuiltEpisode;
using Gameplay::Spawning::PathItems::Setup::Extras::ExtraItemSetup;
using Gameplay::Spawning::Spawners::Keys::SpawnerKey;

// Extras at 0, 100, 9000 and 9100: with their ground segments, entries 0 to 6 at 0, 0, 100, 100, 9000, 9000, 9100.
std::shared_ptr<BuiltEpisode> Path() {
    BuiltEpisode::ItemSetups setups;
    // Gaps are measured from the previous item, so the sums give the positions: 0, 100, 9000 and
    // 9100.
    for (const float gap : {0.0F, 100.0F, 8900.0F, 100.0F}) {
        setups.push_back(std::make_shared<ExtraItemSetup>(SpawnerKey::Extra, gap, 0));
    }
    return std::make_shared<BuiltEpisode>(setups, SpawnerKey::GroundEpisode1);
}

std::vector<int> Indexes(const SpawnerNavigationResult& result) {
    std::vector<int> indexes;
    for (const auto& entry : result.SpawnedItemSetups()) {
        indexes.push_back(entry.Index());
    }
    return indexes;
}

TEST(SpawnerNavigatorTest, ReturnsEverythingUpTo9000AheadOnceWhileItStaysInside) {
    SpawnerItemSetupNavigatorFactory factory;
    const auto navigator = factory.Create(Path());
    const auto first = navigator->TryGet(PlayerPosition::Start());
    EXPECT_TRUE(first.HasItems());
    // Entries 4 and 5 lie exactly 9000 ahead and count as inside; entry 6 at 9100 doesn't.
    EXPECT_EQ(Indexes(first), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(first.MinIndex(), 0);
    EXPECT_EQ(first.MaxIndex(), 5);

    const auto repeat = navigator->TryGet(PlayerPosition::Start());
    // Nothing new entered, but the indexes still describe the unchanged window.
    EXPECT_FALSE(repeat.HasItems());
    EXPECT_EQ(repeat.MinIndex(), 0);
    EXPECT_EQ(repeat.MaxIndex(), 5);
}

TEST(SpawnerNavigatorTest, AnEntryThatLeftTheWindowComesBackOnReentry) {
    SpawnerNavigator navigator(Path());
    (void)navigator.TryGet(PlayerPosition::Start());
    // At 150 the entries at 100 lie exactly 50 behind, which is outside; 9100 is now 8950 ahead.
    const auto moved = navigator.TryGet(PlayerPosition(150.0F));
    EXPECT_EQ(Indexes(moved), (std::vector<int>{6}));
    // Entries 4 and 5 are still inside but were returned earlier, so they widen the index range
    // without being listed.
    EXPECT_EQ(moved.MinIndex(), 4);
    EXPECT_EQ(moved.MaxIndex(), 6);
    EXPECT_FALSE(navigator.TryGet(PlayerPosition(150.0F)).HasItems());
    // Back at 49 everything behind is inside again and returned again; 9100 drops out, 9051 ahead.
    EXPECT_EQ(Indexes(navigator.TryGet(PlayerPosition(49.0F))), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Indexes(navigator.TryGet(PlayerPosition(150.0F))), (std::vector<int>{6}));
    // From 50 the entries at 0 are exactly 50 behind and stay out; at 49.99 they enter, and 2 and
    // 3 aren't repeated.
    EXPECT_EQ(Indexes(navigator.TryGet(PlayerPosition(50.0F))), (std::vector<int>{2, 3}));
    EXPECT_EQ(Indexes(navigator.TryGet(PlayerPosition(49.99F))), (std::vector<int>{0, 1}));
}

TEST(SpawnerNavigatorTest, NothingInsideGivesZeroIndexes) {
    SpawnerNavigator navigator(Path());
    const auto far = navigator.TryGet(PlayerPosition(20000.0F));
    // Index 0 is also a valid first entry, so HasItems has to be asked before the indexes are
    // used.
    EXPECT_FALSE(far.HasItems());
    EXPECT_EQ(far.MinIndex(), 0);
    EXPECT_EQ(far.MaxIndex(), 0);
    EXPECT_FALSE(SpawnerNavigationResult::Empty().HasItems());
}

}  // namespace
}  // namespace Kavu::Brask::Application::Episodes::Navigators
