/*
 * Checks that the highest frame rate is the display's refresh ratio cut to a whole number.
 */
#include "core/utils/frame_rate/FrameRateProvider.h"

#include <gtest/gtest.h>

#include "platform/engine/Display.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Core::Utils::FrameRate::FrameRateProvider;

class FrameRateProviderTest : public Kavu::Testing::EngineFixture {};

TEST_F(FrameRateProviderTest, TruncatesTheRefreshRateRatio) {
    const FrameRateProvider provider;
    // The rate reported before the test sets one.
    EXPECT_EQ(provider.GetMaxFrameRate(), 60);
    struct Case {
        Eng::RefreshRate rate;
        int expected;
    };
    // 60000 / 1001 is about 59.94 and gives 59, not 60. A zero denominator gives 0 instead of a
    // division.
    for (const auto& c : {Case{{60000, 1001}, 59}, Case{{120, 1}, 120}, Case{{144000, 1000}, 144}, Case{{60, 0}, 0}}) {
        SCOPED_TRACE(c.rate.numerator);
        Eng::Display::SetRefreshRate(c.rate);
        EXPECT_EQ(provider.GetMaxFrameRate(), c.expected);
    }
}

}  // namespace
