/*
 * Checks the lookup tables that map an item kind to its gap object and its handler for the
 * player's reach. The tests go through the rig, asking twice for each listed kind to tell a shared
 * object from a new one, and compare class names by runtime type. Gaps are also probed at both
 * ends of their interval. Kinds outside the tables must fail with an exception that names the key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"
#include "platform/text/TypeName.h"
#include "tests/reactions/rig/ReactionRig.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
namespace ByKey = Kavu::Brask::Generated::Factories::ByKey;
using Kavu::Platform::Engine::SameObject;
using Rig::ItemKind;

class PlayerReachTablesTest : public Rig::ReactionFixture {};

// Gives the name of the object's dynamic class, not of T: typeid looks at the runtime type when
// applied to a reference to a polymorphic class. The pointer must not be null, as it is
// dereferenced first.
template <class T>
std::string TypeNameOf(const std::shared_ptr<T>& object) {
    const auto& value = *object;
    return Kavu::Platform::Text::TypeName(std::type_index(typeid(value)));
}

TEST_F(PlayerReachTablesTest, EveryReachedKindHasItsGapClassAndIntervalOpenAtZeroAndClosedAtItsMaximum) {
    struct Row {
        ItemKind kind;
        const char* gap;
        // Largest distance the interval still matches.
        float max;
    };
    const Row rows[] = {
        {.kind = ItemKind::Wall, .gap = "WallGap", .max = 14},
        {.kind = ItemKind::StartPoint, .gap = "StartPointGap", .max = 12},
        {.kind = ItemKind::RoadSign, .gap = "RoadSignGap", .max = 14},
        {.kind = ItemKind::Prop, .gap = "PropGap", .max = 12},
        {.kind = ItemKind::Girl, .gap = "GirlGap", .max = 14},
        {.kind = ItemKind::Hydrant, .gap = "HydrantGap", .max = 14},
        {.kind = ItemKind::Hobo, .gap = "HoboGap", .max = 33},
        {.kind = ItemKind::Dog, .gap = "DogGap", .max = 45},
        {.kind = ItemKind::ScorpionBoss, .gap = "ScorpionBossGap", .max = 20},
        {.kind = ItemKind::GiantBoss, .gap = "GiantBossGap", .max = 14},
        {.kind = ItemKind::ElectricFence, .gap = "ElectricFenceGap", .max = 14},
        {.kind = ItemKind::BrokenElectricFence, .gap = "BrokenElectricFenceGap", .max = 14},
        {.kind = ItemKind::Downhill, .gap = "DownhillGap", .max = 14},
        {.kind = ItemKind::DeadEnd, .gap = "DeadEndGap", .max = 14},
        {.kind = ItemKind::CheckPoint, .gap = "CheckPointGap", .max = 18},
        {.kind = ItemKind::Chasm, .gap = "ChasmGap", .max = 14},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(row.kind));
        const auto gap = rig->Gap(row.kind);
        EXPECT_EQ(TypeNameOf(gap), row.gap);
        EXPECT_TRUE(SameObject(gap, rig->Gap(row.kind)));
        const auto interval = gap->GapToHandle();
        // The gap is one shared object, but each of these two calls yields an interval of its own.
        EXPECT_NE(interval, gap->GapToHandle());
        EXPECT_FALSE(interval->IsMatch(0.0F));
        // nextafter gives the neighbouring float, so the bounds are tested as tightly as the type
        // allows. Here it is the smallest value above zero; below, for a maximum of 14, it is
        // about 14.000001, which must already fail.
        EXPECT_TRUE(interval->IsMatch(std::nextafter(0.0F, 1.0F)));
        EXPECT_TRUE(interval->IsMatch(row.max));
        EXPECT_FALSE(interval->IsMatch(std::nextafter(row.max, std::numeric_limits<float>::infinity())));
    }
}

TEST_F(PlayerReachTablesTest, TheHandlersOfThisTableAreOneObjectEachPerPlayerScope) {
    struct Row {
        ItemKind kind;
        const char* handler;
    };
    // A row added here gets both checks of the loop: the handler's class name and that a second
    // request returns the same object.
    const Row rows[] = {
        {.kind = ItemKind::Wall, .handler = "WallHandler"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.handler);
        const auto handler = rig->Handler(row.kind);
        EXPECT_EQ(TypeNameOf(handler), row.handler);
        EXPECT_TRUE(SameObject(handler, rig->Handler(row.kind)));
    }
}

TEST_F(PlayerReachTablesTest, KindsThePlayerNeverReachesHaveNeitherAGapNorAHandler) {
    for (const auto kind : {ItemKind::Extra, ItemKind::Ground, ItemKind::Player, ItemKind::Unknown}) {
        // The exception's key carries the enum type before the value, as in ItemKind.Extra.
        const auto name = "ItemKind." + Kavu::Platform::Text::EnumName(kind);
        SCOPED_TRACE(name);
        // The gap lookup and the handler lookup must each fail by themselves, so each has its own
        // expectation; a single lambda with both calls would stop at the first throw.
        const auto gapData = Kavu::Testing::ExpectKavuException([&] { (void)rig->Gap(kind); },
                                                                "No implementation for key", {"Origin", "type", "key"});
        EXPECT_EQ(Kavu::Testing::DataValue(gapData, "key"), name);
        EXPECT_EQ(Kavu::Testing::DataValue(gapData, "type"), "IReachedItemGap");
        const auto handlerData = Kavu::Testing::ExpectKavuException(
            [&] { (void)rig->Handler(kind); }, "No implementation for key", {"Origin", "type", "key"});
        EXPECT_EQ(Kavu::Testing::DataValue(handlerData, "key"), name);
    }
}

}  // namespace
