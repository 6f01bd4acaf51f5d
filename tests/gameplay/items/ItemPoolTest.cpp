/*
 * Checks the order in which a fixed-size item pool hands its items out again. The pool must first
 * be filled through Add; from then on each TryReUse picks the next item in turn, passes it the new
 * parameters and returns it through the out argument. The items are recorders, so the tests can
 * see which one was re-used and with what.
 */
#include "gameplay/items/ItemPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Brask::Gameplay::Items::Pools {
namespace {

using Spawning::PathItems::Factories::Common::ItemParameters;

// Records the parameters of every re-use; nothing else is asked of it.
class ReUseRecorder : public virtual Spawning::PathItems::IItem<ItemParameters> {
public:
    // Completes at once, so the pool never has to wait for a re-use in these tests.
    Platform::Async::Task<> ReUseAsync(ItemParameters parameters) override {
        reUses.push_back(parameters);
        return Platform::Async::CompletedTask();
    }
    Items::ItemKind ItemKind() const override { return Items::ItemKind::Wall; }
    Platform::Async::Task<> AwaitPositionedAsync() override { return Platform::Async::CompletedTask(); }
    bool IsItBehindMe(const IHasDistance&) const override { return false; }
    Platform::Async::Task<> SetPositionAsync(float, std::int32_t) override { return Platform::Async::CompletedTask(); }
    void SetPosition(float, std::int32_t) override {}
    void SetPosition(float) override {}
    float Distance() const override { return 0.0F; }
    std::int32_t GroundLevel() const override { return 0; }
    void Destroy() override {}
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(_destroyed); }

    std::vector<ItemParameters> reUses;

private:
    Platform::Engine::Event<> _destroyed;
};

class ItemPoolTest : public Testing::EngineFixture {};

TEST_F(ItemPoolTest, ReUsesOldestFirstOnlyOnceFullAndRefusesAnItemTooMany) {
    ItemPool<ItemParameters> pool(2);
    const auto first = std::make_shared<ReUseRecorder>();
    const auto second = std::make_shared<ReUseRecorder>();
    // Starts as a real item, so that the null check below proves a refused re-use clears the
    // argument rather than leaving it alone.
    std::shared_ptr<Spawning::PathItems::IItem<>> item = first;
    pool.Add(first);
    // One of two places is taken, and a pool that is not full refuses even though it holds an
    // item.
    EXPECT_FALSE(pool.TryReUse(ItemParameters(1.0F, 0), item));
    EXPECT_EQ(item, nullptr);
    pool.Add(second);
    const auto data = Testing::ExpectKavuException([&] { pool.Add(std::make_shared<ReUseRecorder>()); },
                                                   "Item pool is full", {"size"});
    EXPECT_EQ(Testing::DataValue(data, "size"), "2");

    // The third re-use comes back to the first item, so the order is a cycle.
    const std::vector<std::shared_ptr<ReUseRecorder>> expected = {first, second, first};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(pool.TryReUse(ItemParameters(10.0F * static_cast<float>(i), 1), item));
        EXPECT_TRUE(Platform::Engine::SameObject(item, expected[i])) << "re-use " << i;
    }
    // The distance is 10 times the index: re-uses 0 and 2 give the first item 0 and 20, and re-use
    // 1 gives the second item 10.
    EXPECT_EQ(first->reUses, (std::vector<ItemParameters>{ItemParameters(0.0F, 1), ItemParameters(20.0F, 1)}));
    EXPECT_EQ(second->reUses, std::vector<ItemParameters>{ItemParameters(10.0F, 1)});
}

TEST_F(ItemPoolTest, PoolOfNoItemsNeverReUses) {
    ItemPool<ItemParameters> pool(0);
    std::shared_ptr<Spawning::PathItems::IItem<>> item;
    // A pool of size 0 is full and empty together, yet it must report no item rather than pick
    // one.
    EXPECT_FALSE(pool.TryReUse(ItemParameters(1.0F, 0), item));
    Testing::ExpectKavuException([&] { pool.Add(std::make_shared<ReUseRecorder>()); }, "Item pool is full", {"size"});
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::Items::Pools
