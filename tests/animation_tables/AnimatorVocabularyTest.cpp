/*
 * Checks the animator enums against an independent CRC-32 from zlib and checks their conversion to
 * and from text. Macros expand each enum's member list into a Vocabulary, whose function pointers
 * hide the enum type so that one loop can go through all of them. The remaining tests pin two
 * known values, compare names shared between enums, and cover numbers and texts that belong to no
 * member.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "animation_tables/animators/clips/DogAnimatorOverride.h"
#include "animation_tables/animators/clips/GiantBossAnimatorOverride.h"
#include "animation_tables/animators/clips/GirlAnimatorOverride.h"
#include "animation_tables/animators/clips/HoboAnimatorOverride.h"
#include "animation_tables/animators/clips/PlayerAnimatorOverride.h"
#include "animation_tables/animators/clips/ScorpionBossAnimatorOverride.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/clips/DodgeAnimationClip.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalStreetGirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalWardGirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalWardPlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/PlayerCheckPointAnimatorState.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/types/StringToTypeConverter.h"
#include "platform/text/Enum.h"

namespace {

namespace Variants = Kavu::Brask::Generated::Animators::Clips;
namespace ClipEnums = Kavu::Brask::Generated::Enums::Animators::Clips;
namespace Parameters = Kavu::Brask::Generated::Enums::Animators::Parameters;
namespace States = Kavu::Brask::Generated::Enums::Animators::States;
namespace Text = Kavu::Platform::Text;
using Kavu::Brask::Core::Utils::Logs::KavuException;
using Kavu::Brask::Core::Utils::Types::StringToTypeConverter;

// Hashes the bytes of the name as they stand, without a terminator, so letter case matters. The 32
// bits are then read as signed: 4024945653 for ChasmSet becomes -270021643.
std::int32_t ZlibHash(std::string_view name) {
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    // zlib returns an unsigned long, which may be 64 bits wide, while bit_cast needs equal sizes;
    // hence the narrowing to 32 bits first.
    return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}

template <class E>
std::int32_t Value(E member) {
    return static_cast<std::int32_t>(member);
}

// One vocabulary as its X-macro lists it, with the two conversions the game uses on it.
struct Vocabulary {
    // Holds the enum's name as written in the list below, qualifier included, and labels a
    // failure.
    std::string_view type;
    // Written by hand and not derived from the list, so it catches a member that was added or
    // lost.
    std::size_t count;
    // The names are views of string literals made by the macro, so they stay valid for the whole
    // run.
    std::vector<std::pair<std::string_view, std::int32_t>> members;
    // Plain function pointers taken from templates, so vocabularies of different enums fit into
    // one vector.
    std::string (*name)(std::int32_t);
    // Throws KavuException for a text that names no member.
    std::int32_t (*parse)(std::string_view);
};

// Accepts any number, including one that belongs to no member of E.
template <class E>
std::string NameOf(std::int32_t value) {
    return Text::EnumName(static_cast<E>(value));
}

template <class E>
std::int32_t Parse(std::string_view text) {
    return Value(StringToTypeConverter::ToEnum<E>(text));
}

// E isn't a parameter; it is the alias declared in the lambda below, so this macro works only
// inside it. The trailing comma separates the members and is allowed at the end of a braced list.
#define KAVU_TEST_MEMBER_(member) std::pair<std::string_view, std::int32_t>{#member, Value(E::member)},
// LIST is the name of an X-macro, which is applied to the member macro. The lambda is called on
// the spot and gives each use its own scope, so the alias E can be declared again for every enum.
#define KAVU_TEST_VOCABULARY_(Type, LIST, expectedCount)        \
    [] {                                                        \
        using E = Type;                                         \
        return Vocabulary{.type = #Type,                        \
                          .count = expectedCount,               \
                          .members = {LIST(KAVU_TEST_MEMBER_)}, \
                          .name = NameOf<E>,                    \
                          .parse = Parse<E>};                   \
    }()

// A new enum needs a line here to be covered, and a changed member list needs its count changed
// with it.
std::vector<Vocabulary> AllVocabularies() {
    return {
        KAVU_TEST_VOCABULARY_(States::PlayerAnimatorState, KAVU_PLAYER_ANIMATOR_STATE, 197),
        KAVU_TEST_VOCABULARY_(States::HoboAnimatorState, KAVU_HOBO_ANIMATOR_STATE, 73),
        KAVU_TEST_VOCABULARY_(States::ScorpionBossAnimatorState, KAVU_SCORPION_BOSS_ANIMATOR_STATE, 59),
        KAVU_TEST_VOCABULARY_(States::GiantBossAnimatorState, KAVU_GIANT_BOSS_ANIMATOR_STATE, 52),
        KAVU_TEST_VOCABULARY_(States::DogAnimatorState, KAVU_DOG_ANIMATOR_STATE, 15),
        KAVU_TEST_VOCABULARY_(States::GirlAnimatorState, KAVU_GIRL_ANIMATOR_STATE, 11),
        KAVU_TEST_VOCABULARY_(States::HospitalWardGirlAnimatorState, KAVU_HOSPITAL_WARD_GIRL_ANIMATOR_STATE, 5),
        KAVU_TEST_VOCABULARY_(States::HospitalWardPlayerAnimatorState, KAVU_HOSPITAL_WARD_PLAYER_ANIMATOR_STATE, 3),
        KAVU_TEST_VOCABULARY_(States::HospitalStreetGirlAnimatorState, KAVU_HOSPITAL_STREET_GIRL_ANIMATOR_STATE, 2),
        KAVU_TEST_VOCABULARY_(States::PlayerCheckPointAnimatorState, KAVU_PLAYER_CHECK_POINT_ANIMATOR_STATE, 2),
        KAVU_TEST_VOCABULARY_(Parameters::AnimatorParameter, KAVU_ANIMATOR_PARAMETER, 15),
        KAVU_TEST_VOCABULARY_(ClipEnums::AttackAnimationClip, KAVU_ATTACK_ANIMATION_CLIP, 57),
        KAVU_TEST_VOCABULARY_(ClipEnums::DodgeAnimationClip, KAVU_DODGE_ANIMATION_CLIP, 5),
        KAVU_TEST_VOCABULARY_(Variants::PlayerAnimatorOverride, KAVU_PLAYER_ANIMATOR_OVERRIDE, 6),
        KAVU_TEST_VOCABULARY_(Variants::HoboAnimatorOverride, KAVU_HOBO_ANIMATOR_OVERRIDE, 4),
        KAVU_TEST_VOCABULARY_(Variants::ScorpionBossAnimatorOverride, KAVU_SCORPION_BOSS_ANIMATOR_OVERRIDE, 3),
        KAVU_TEST_VOCABULARY_(Variants::GiantBossAnimatorOverride, KAVU_GIANT_BOSS_ANIMATOR_OVERRIDE, 1),
        KAVU_TEST_VOCABULARY_(Variants::GirlAnimatorOverride, KAVU_GIRL_ANIMATOR_OVERRIDE, 1),
        KAVU_TEST_VOCABULARY_(Variants::DogAnimatorOverride, KAVU_DOG_ANIMATOR_OVERRIDE, 1),
    };
}

TEST(AnimatorVocabularyTest, EveryMemberIsZlibsCrcOfItsNameAndConvertsBothWays) {
    for (const auto& vocabulary : AllVocabularies()) {
        SCOPED_TRACE(vocabulary.type);
        EXPECT_EQ(vocabulary.members.size(), vocabulary.count);
        // Created anew for each vocabulary: values must be unique within one enum, while the same
        // name in two enums is meant to share its value.
        std::set<std::int32_t> values;
        for (const auto& [name, value] : vocabulary.members) {
            SCOPED_TRACE(name);
            // The enum's own value is compared with zlib's result, so a mistake in the project's
            // hashing can't confirm itself.
            EXPECT_EQ(value, ZlibHash(name));
            // Zero is what a value-initialized enum holds, so no member may be equal to it.
            EXPECT_NE(value, 0);
            // insert reports false in second when the value is already present, which here means
            // two names with the same hash.
            EXPECT_TRUE(values.insert(value).second) << "shares its value with another member";
            // The way back is checked as well: the number must give the same name, and the name
            // the same number.
            EXPECT_EQ(vocabulary.name(value), name);
            EXPECT_EQ(vocabulary.parse(name), value);
        }
    }
}

TEST(AnimatorVocabularyTest, ANameHasOneValueInEveryVocabularyThatHoldsIt) {
    // The first two rows pin literal numbers, so a change of the hash itself is noticed. The
    // others compare one name across two enums, where equal text must give an equal value.
    const struct {
        std::string_view label;
        std::int32_t value;
        std::int32_t expected;
    } cases[] = {
        {.label = "ChasmSet", .value = Value(States::PlayerAnimatorState::ChasmSet), .expected = -270021643},
        {.label = "Run", .value = Value(Parameters::AnimatorParameter::Run), .expected = 1748754976},
        {.label = "hobo AttackFightSet",
         .value = Value(States::HoboAnimatorState::AttackFightSet),
         .expected = Value(States::PlayerAnimatorState::AttackFightSet)},
        {.label = "scorpion boss AttackFightSet",
         .value = Value(States::ScorpionBossAnimatorState::AttackFightSet),
         .expected = Value(States::PlayerAnimatorState::AttackFightSet)},
        {.label = "giant boss AttackFightSet",
         .value = Value(States::GiantBossAnimatorState::AttackFightSet),
         .expected = Value(States::PlayerAnimatorState::AttackFightSet)},
        {.label = "Default",
         .value = Value(Variants::GirlAnimatorOverride::Default),
         .expected = Value(Variants::GiantBossAnimatorOverride::Default)},
        {.label = "StreetSetStumbleBack",
         .value = Value(States::HospitalStreetGirlAnimatorState::StreetSetStumbleBack),
         .expected = Value(States::GirlAnimatorState::StreetSetStumbleBack)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.value, row.expected);
    }
}

TEST(AnimatorVocabularyTest, ANonMemberPrintsAsItsNumber) {
    // The hash of a variant's name is a value the player's animator never reports as a state.
    EXPECT_EQ(Text::EnumName(static_cast<States::PlayerAnimatorState>(Value(Variants::PlayerAnimatorOverride::Runner))),
              "-24670712");
    // A number without a member comes back as plain decimal text, not as an error or an empty
    // name.
    EXPECT_EQ(Text::EnumName(static_cast<States::DogAnimatorState>(12345)), "12345");
}

TEST(AnimatorVocabularyTest, OnlyAMembersExactNameConverts) {
    // chasmSet, CHASMSET, run and nobo differ from real members only in letter case. Runner is a
    // member, but of the player's override enum and not of its states, so a name counts only in
    // its own enum.
    const struct {
        std::string_view text;
        std::int32_t (*parse)(std::string_view);
    } cases[] = {
        {.text = "chasmSet", .parse = Parse<States::PlayerAnimatorState>},
        {.text = "CHASMSET", .parse = Parse<States::PlayerAnimatorState>},
        {.text = "run", .parse = Parse<Parameters::AnimatorParameter>},
        {.text = "RoadSignSetGoToRunSet", .parse = Parse<States::PlayerAnimatorState>},
        {.text = "Runner", .parse = Parse<States::PlayerAnimatorState>},
        {.text = "nobo", .parse = Parse<Variants::ScorpionBossAnimatorOverride>},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        try {
            row.parse(row.text);
            // Reached only if the conversion returned a value; without this line a text wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "converted";
        } catch (const KavuException& error) {
            // Only KavuException is caught, so an exception of another type fails the test too.
            EXPECT_EQ(error.BaseMessage(), "Cannot convert string to enum");
        }
    }
}

}  // namespace
