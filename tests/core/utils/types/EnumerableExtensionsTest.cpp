/*
 * Checks random picks and shuffles of containers under the engine fixture. The pick is compared
 * with a replica of its algorithm, so seeds and distribution must be used in the same order on
 * both sides. The shuffle is checked by its properties instead: same elements, new order.
 */
#include "core/utils/types/EnumerableExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <random>
#include <vector>

#include "platform/engine/Errors.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Core::Utils::Types::EnumerableExtensions;

class EnumerableExtensionsTest : public Kavu::Testing::EngineFixture {};

TEST_F(EnumerableExtensionsTest, GetRandomDrawsWithAGeneratorSeededFreshForTheCall) {
    const std::vector<int> items{10, 20, 30, 40, 50};
    // Mirrors the seed source behind GetRandom: both start from 1 and give one value per pick, so
    // an extra draw on either side would put the later rounds out of step.
    std::mt19937_64 source(1);
    for (int i = 0; i < 20; ++i) {
        std::mt19937_64 fresh(source());
        // The upper bound of the distribution is inclusive, hence the minus one: five items give
        // indices 0 to 4.
        const auto expected = items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(fresh)];
        ASSERT_EQ(EnumerableExtensions::GetRandom(items), expected);
    }
    // A list has no operator[], so the pick must also work by iteration.
    const std::list<int> single{7};
    EXPECT_EQ(EnumerableExtensions::GetRandom(single), 7);
    EXPECT_THROW(EnumerableExtensions::GetRandom(std::vector<int>{}), Eng::OutOfRangeError);
}

TEST_F(EnumerableExtensionsTest, RandomizeGivesANewPermutationOnEveryCall) {
    std::vector<int> items(20);
    for (int i = 0; i < 20; ++i) {
        items[static_cast<std::size_t>(i)] = i;
    }
    const auto first = EnumerableExtensions::Randomize(items);
    const auto second = EnumerableExtensions::Randomize(items);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), items.begin(), items.end()));
    EXPECT_TRUE(std::is_permutation(second.begin(), second.end(), items.begin(), items.end()));
    // A shuffle may in principle return its input, but for 20 distinct items that is one order out
    // of 20!, about 2.4e18.
    EXPECT_NE(first, items);
    EXPECT_NE(first, second);
    EXPECT_TRUE(EnumerableExtensions::Randomize(std::vector<int>{}).empty());
}

}  // namespace
