/*
 * Checks the random source, the clock and display readings, and the value that is built on first
 * use. Random results are compared with a second generator given the same seed, so both the
 * formula and the number of draws each call takes are fixed.
 */
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "platform/engine/Display.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Lazy.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;

class RandomTest : public Kavu::Testing::EngineFixture {};

TEST_F(RandomTest, ValuesComeFromTheSeededGeneratorAfterQueuedValuesAndStayBelowOne) {
    QueueRandom({0.5f, 0.99999994f});
    EXPECT_EQ(Eng::Random::Value(), 0.5f);
    EXPECT_EQ(Eng::Random::Value(), 0.99999994f);

    // Still matches from its first draw, because the two queued values above used none of the
    // engine's.
    std::mt19937_64 reference(1);
    // The shift leaves the top 24 of 64 bits, and 16777216 is 2^24. The largest result is 16777215
    // / 16777216, which a float holds exactly and which stays below one.
    EXPECT_EQ(Eng::Random::Value(), static_cast<float>(reference() >> 40) / 16777216.0f);
    EXPECT_EQ(Eng::Random::Int(10), static_cast<std::int32_t>(reference() % 10));
    EXPECT_EQ(Eng::Random::NewSeed(), reference());
    const auto key = Eng::Random::Key();
    EXPECT_EQ(key.high, reference());
    EXPECT_EQ(key.low, reference());
    for (int i = 0; i < 10000; ++i) {
        const float value = Eng::Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }

    for (const float bad : {1.0f, -0.1f, 2.0f}) {
        SCOPED_TRACE(bad);
        // The valid 0.25 stands first, so queueing value by value would leave it behind for the
        // check after the loop.
        EXPECT_THROW(QueueRandom({0.25f, bad}), Eng::OutOfRangeError);
    }
    EXPECT_NE(Eng::Random::Value(), 0.25f) << "a refused batch queues nothing";
    EXPECT_THROW(Eng::Random::Int(0), Eng::OutOfRangeError);
}

TEST_F(RandomTest, TimeAndDisplayReadTheEngine) {
    RunFrames(3);
    EXPECT_EQ(Eng::Time::Frame(), 3);
    EXPECT_FLOAT_EQ(Eng::Time::DeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(Eng::Time::GameTime(), 0.03f);
    EXPECT_EQ(Eng::Display::RefreshRate().numerator, 60U);
    EXPECT_EQ(Eng::Display::RefreshRate().denominator, 1U);
    Eng::Display::SetRefreshRate({60000, 1001});
    EXPECT_EQ(Eng::Display::RefreshRate().numerator, 60000U);
}

TEST(LazyTest, BuildsOnceAndKeepsItsError) {
    int builds = 0;
    Eng::Lazy<int> lazy([&] { return ++builds; });
    EXPECT_FALSE(lazy.IsValueCreated());
    EXPECT_EQ(lazy.Value(), 1);
    EXPECT_EQ(lazy.Value(), 1);
    EXPECT_EQ(builds, 1);

    Eng::Lazy<int> failing([&]() -> int {
        // Takes builds from 1 to 2 once; the second Value() throws again without running this.
        ++builds;
        throw std::runtime_error("no value");
    });
    EXPECT_THROW(failing.Value(), std::runtime_error);
    EXPECT_THROW(failing.Value(), std::runtime_error);
    EXPECT_EQ(builds, 2);
}

}  // namespace
