/*
 * Checks that the hash enum gives its members the values that zlib's CRC-32 gives their names, so
 * zlib serves as an independent reference. The test walks the enum's reflected members, hashes
 * each name again at run time and compares signed 32-bit values.
 */
#include "platform/animation/NameHash.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/text/Enum.h"

namespace Kavu::Testing::Samples {
#define KAVU_SAMPLE_ANIMATOR_STATE(X) X(RunSet) X(RunSetRun) X(ChasmSet) X(ChasmSetFastRunToJump) X(Idle)
KAVU_HASH_ENUM(SampleAnimatorState, KAVU_SAMPLE_ANIMATOR_STATE);
}  // namespace Kavu::Testing::Samples

namespace {

namespace Anim = Kavu::Platform::Animation;
namespace Text = Kavu::Platform::Text;
using Kavu::Testing::Samples::SampleAnimatorState;

std::int32_t ZlibHash(std::string_view name) {
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    // bit_cast needs equal sizes and zlib's result type may be 64 bits wide, so it is narrowed
    // first. Hashes with the top bit set turn negative: 0xCBF43926 becomes -873187034.
    return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}

TEST(NameHashTest, EveryVocabularyMemberIsZlibsCrcOfItsName) {
    for (const auto& member : Text::EnumMembers<SampleAnimatorState>()) {
        SCOPED_TRACE(member.name);
        EXPECT_EQ(static_cast<std::int32_t>(member.value), ZlibHash(member.name));
    }
    // The standard CRC-32 check value, tested at compile time.
    static_assert(Anim::Crc32("123456789") == 0xCBF43926U);
    EXPECT_EQ(Anim::NameHash(""), 0);
    EXPECT_EQ(Text::EnumName(SampleAnimatorState::ChasmSetFastRunToJump), "ChasmSetFastRunToJump");
}

}  // namespace
