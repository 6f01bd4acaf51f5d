/*
 * Checks that an upgrade value is one shared, changeable object and that a playthrough number
 * without a name survives as an enum value.
 */
#include "app/upgrades/upgradables/values/UpgradeValue.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/episodes/playthrough/Playthrough.h"
#include "platform/text/Enum.h"

namespace {

namespace Values = Kavu::Brask::Application::Upgrades::Upgradables::Values;
using Kavu::Brask::Application::Episodes::Playthrough::Playthrough;

TEST(UpgradeValueTest, StartsAtLevelZeroAndIsChangedInPlaceForEveryHolder) {
    const auto value = std::make_shared<Values::UpgradeValue>(100);
    const std::shared_ptr<Values::IUpgradeValue> seenByProvider = value;
    EXPECT_EQ(value->Level(), 0);
    // Written through the interface and read through the concrete pointer: both own one object, so
    // 105 and level 1 show on either side.
    seenByProvider->SetValue(105);
    seenByProvider->SetLevel(1);
    EXPECT_EQ(value->Value(), 105);
    EXPECT_EQ(value->Level(), 1);
}

TEST(UpgradeValueTest, PlaythroughNumbersThatNameNoMemberStayRepresentable) {
    // 30 lies below HardComplete (40) but names no member, so its text is the bare number.
    const auto stored = static_cast<Playthrough>(30);
    EXPECT_FALSE(Kavu::Platform::Text::IsDefined(stored));
    EXPECT_EQ(Kavu::Platform::Text::EnumName(stored), "30");
    EXPECT_EQ(static_cast<int>(Playthrough::HardComplete), 40);
}

}  // namespace
