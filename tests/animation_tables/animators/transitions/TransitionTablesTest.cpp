/*
 * Checks the constant transition tables themselves, with no animator or engine behind them.
 * Describe turns each character's rows and groups into text, and Characters keeps the eight
 * results for every test, so the same loops serve different state enums. The row checks cover
 * counts, names, sets and the division of the rolls from 1 to 100. The group checks then rebuild
 * the expected groups from the rows, so the two tables cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "animation_tables/animators/transitions/groups/DogAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/GiantBossAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/GirlAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/HoboAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/HospitalWardGirlAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/HospitalWardPlayerAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/PlayerAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/groups/ScorpionBossAnimatorAnimationGroups.h"
#include "animation_tables/animators/transitions/thresholds/DogAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/GiantBossAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/GirlAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/HoboAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/HospitalWardGirlAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/HospitalWardPlayerAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/PlayerAnimatorTransitionThresholds.h"
#include "animation_tables/animators/transitions/thresholds/ScorpionBossAnimatorTransitionThresholds.h"
#include "platform/text/Enum.h"

namespace {

namespace Thresholds = Kavu::Brask::Generated::Animators::Transitions::Thresholds;
namespace Groups = Kavu::Brask::Generated::Animators::Transitions::Groups;
using Kavu::Platform::Text::EnumMembers;
using Kavu::Platform::Text::EnumName;

// A row or a group with its states and parameter by name, so that one check serves every vocabulary.
struct RowText {
    std::string name;
    std::string source;
    std::string parameter;
    std::string destination;
    // Exclusive: the first accepted roll is lower + 1.
    std::int32_t lower;
    // Exclusive: the last accepted roll is upper - 1.
    std::int32_t upper;

    // With 0 and 26 the rolls 1 to 25 are accepted, and a row beginning at 25 takes over at 26.
    bool Accepts(int roll) const { return lower < roll && roll < upper; }
};

// The order of the destinations is part of the value: it follows the rising lower thresholds, not
// the names.
struct GroupText {
    std::string name;
    std::string source;
    std::string parameter;
    std::vector<std::string> destinations;

    // Compares every field, including the order of the destinations, and lets whole lists of
    // groups be compared in one expectation.
    bool operator==(const GroupText&) const = default;
};

// One character's tables as text. The prefix is both the key for CharacterOf and the beginning of
// each row and group name.
struct Character {
    std::string prefix;
    // The names of all members of the state enum, used to check that the set a row belongs to is
    // itself a state.
    std::set<std::string> members;
    std::vector<RowText> rows;
    std::vector<GroupText> groups;
};

// The state type is taken from the row's field; decltype does not evaluate rows[0], it only reads
// the declared type. Rows and groups keep their table order, on which the later checks of order
// depend.
template <class TRows, class TGroups>
Character Describe(std::string prefix, const TRows& rows, const TGroups& groups) {
    using State = decltype(rows[0].sourceState);
    Character character;
    character.prefix = std::move(prefix);
    for (const auto& member : EnumMembers<State>()) {
        character.members.emplace(member.name);
    }
    for (const auto& row : rows) {
        character.rows.push_back({std::string(row.name), EnumName(row.sourceState), EnumName(row.parameter),
                                  EnumName(row.destinationState), row.lowerThreshold, row.upperThreshold});
    }
    // The destinations are copied in the order the group lists them, without sorting, so that a
    // wrong order in the table stays visible.
    for (const auto& group : groups) {
        GroupText text{std::string(group.name), EnumName(group.sourceState), EnumName(group.parameter), {}};
        for (const auto state : group.destinationStates.States()) {
            text.destinations.push_back(EnumName(state));
        }
        character.groups.push_back(std::move(text));
    }
    return character;
}

// Built at the first call and kept until the program ends, so the tests share one description and
// references into it stay valid.
const std::vector<Character>& Characters() {
    static const std::vector<Character> characters{
        Describe("Player", Thresholds::Player::PlayerAnimatorTransitionThresholds,
                 Groups::Player::PlayerAnimatorAnimationGroups),
        Describe("Hobo", Thresholds::Hobo::HoboAnimatorTransitionThresholds, Groups::Hobo::HoboAnimatorAnimationGroups),
        Describe("ScorpionBoss", Thresholds::ScorpionBoss::ScorpionBossAnimatorTransitionThresholds,
                 Groups::Scorpion::ScorpionBossAnimatorAnimationGroups),
        Describe("GiantBoss", Thresholds::GiantBoss::GiantBossAnimatorTransitionThresholds,
                 Groups::Giant::GiantBossAnimatorAnimationGroups),
        Describe("Dog", Thresholds::Dog::DogAnimatorTransitionThresholds, Groups::Dog::DogAnimatorAnimationGroups),
        Describe("Girl", Thresholds::Girl::GirlAnimatorTransitionThresholds, Groups::Girl::GirlAnimatorAnimationGroups),
        Describe("HospitalWardPlayer", Thresholds::HospitalWardPlayer::HospitalWardPlayerAnimatorTransitionThresholds,
                 Groups::HospitalWardPlayer::HospitalWardPlayerAnimatorAnimationGroups),
        Describe("HospitalWardGirl", Thresholds::HospitalWardGirl::HospitalWardGirlAnimatorTransitionThresholds,
                 Groups::HospitalWardGirl::HospitalWardGirlAnimatorAnimationGroups),
    };
    return characters;
}

// The prefix must be one of those listed in Characters, because the entry found is used directly.
// The reference points into that static list and may be kept.
const Character& CharacterOf(std::string_view prefix) {
    const auto& characters = Characters();
    return *std::find_if(characters.begin(), characters.end(),
                         [prefix](const Character& character) { return character.prefix == prefix; });
}

// The set of a state: the longest beginning of its name that ends in "Set" and does not reach into "GoTo"; empty
// for a name that has none.
std::string SetOf(const std::string& state) {
    // With no GoTo in the name, find gives npos and substr keeps the whole name. With one, the
    // part from GoTo onward is dropped, so a Set named after it is not considered.
    const auto beforeGoTo = state.substr(0, state.find("GoTo"));
    const auto last = beforeGoTo.rfind("Set");
    // The 3 is the length of Set. In ChasmSetFastRunToJump it is found at position 5, and the
    // first 8 characters give ChasmSet.
    return last == std::string::npos ? std::string() : beforeGoTo.substr(0, last + 3);
}

// The rows of each pair of source and parameter, pairs in the order they first appear.
std::vector<std::vector<RowText>> Pairs(const std::vector<RowText>& rows) {
    std::vector<std::vector<RowText>> pairs;
    // Maps each pair of source and parameter to its place in pairs, since the map's own order is
    // alphabetical and would lose the order of appearance.
    std::map<std::pair<std::string, std::string>, std::size_t> indexes;
    for (const auto& row : rows) {
        // The current size is the index the pair will have if it is new; for a known pair
        // try_emplace changes nothing and gives back the old index. The third new pair is stored
        // with 2.
        const auto [found, added] = indexes.try_emplace({row.source, row.parameter}, pairs.size());
        if (added) {
            // Makes the element that the index just stored refers to, so this must happen before
            // the row is added below.
            pairs.emplace_back();
        }
        pairs[found->second].push_back(row);
    }
    return pairs;
}

// Rows exceed pairs where a pair has several destinations. The player has 108 rows for 102 pairs:
// the fight attack has four destinations, and the rival attack, the rival dodge and the first kill
// run have two each, which makes 3 + 1 + 1 + 1 = 6 more.
TEST(TransitionTablesTest, EveryCharacterHasItsNumbersOfRowsPairsAndGroups) {
    struct Expected {
        std::string_view character;
        std::size_t rows;
        std::size_t pairs;
    };
    const std::vector<Expected> expected{
        {.character = "Player", .rows = 108, .pairs = 102},
        {.character = "Hobo", .rows = 46, .pairs = 41},
        {.character = "ScorpionBoss", .rows = 43, .pairs = 36},
        {.character = "GiantBoss", .rows = 32, .pairs = 26},
        {.character = "Dog", .rows = 5, .pairs = 5},
        {.character = "Girl", .rows = 3, .pairs = 3},
        {.character = "HospitalWardPlayer", .rows = 1, .pairs = 1},
        {.character = "HospitalWardGirl", .rows = 1, .pairs = 1},
    };
    for (const auto& each : expected) {
        SCOPED_TRACE(std::string(each.character));
        const auto& character = CharacterOf(each.character);
        EXPECT_EQ(character.rows.size(), each.rows);
        EXPECT_EQ(Pairs(character.rows).size(), each.pairs);
        // Exactly one group is expected for each pair, so the number of pairs serves for both.
        EXPECT_EQ(character.groups.size(), each.pairs);
    }
}

// A transition may not leave the set of its source, and the row's name must be put together from
// its own fields, so a row copied and only partly edited is caught.
TEST(TransitionTablesTest, EveryRowStaysInOneSetAndCarriesTheNameOfItsClass) {
    for (const auto& character : Characters()) {
        for (const auto& row : character.rows) {
            SCOPED_TRACE(row.name);
            const auto set = SetOf(row.source);
            // A source without a set gives an empty string, which is not the name of a state, so
            // it fails here too.
            EXPECT_TRUE(character.members.contains(set)) << "no set " << set;
            EXPECT_EQ(SetOf(row.destination), set);
            // For example Player, Animator, DodgeRivalSet, Dodge, DodgeRivalSetRoll and the ending
            // make one name.
            EXPECT_EQ(row.name, character.prefix + "Animator" + row.source + row.parameter + row.destination +
                                    "TransitionThresholds");
        }
    }
    // One name is written out in full, because the check above builds its expectation by a rule.
    // Jump stands twice in a row here: once as the end of the source and once as the parameter.
    const auto& chasm = CharacterOf("Player").rows;
    const auto jump = std::find_if(chasm.begin(), chasm.end(), [](const RowText& row) {
        return row.source == "ChasmSetFastRunToJump" && row.parameter == "Jump";
    });
    // The iterator may be read only once it is known not to be the end, so this has to stop the
    // test.
    ASSERT_NE(jump, chasm.end());
    EXPECT_EQ(jump->name, "PlayerAnimatorChasmSetFastRunToJumpJumpChasmSetJumpTransitionThresholds");
}

// Looks at each pair in two ways: by trying every roll, and by comparing neighbouring thresholds,
// which also fixes the order of the rows.
TEST(TransitionTablesTest, EveryPairCutsTheRollsFromOneToAHundredWithoutGapOrOverlap) {
    for (const auto& character : Characters()) {
        // Pairs whose run of rows has ended. Meeting one of them again means that its rows are
        // split, which Pairs would hide because it gathers them wherever they stand.
        std::set<std::pair<std::string, std::string>> finished;
        std::pair<std::string, std::string> current;
        for (const auto& row : character.rows) {
            // The rows of a pair stand together.
            const std::pair pair(row.source, row.parameter);
            if (pair != current) {
                // The pair left behind is closed before the new one is looked up. At the first row
                // this closes the empty starting pair, which no named row equals.
                finished.insert(current);
                EXPECT_FALSE(finished.contains(pair)) << row.name;
                current = pair;
            }
        }
        for (const auto& pair : Pairs(character.rows)) {
            SCOPED_TRACE(character.prefix + " " + pair.front().source + " " + pair.front().parameter);
            std::set<std::string> destinations;
            for (const auto& row : pair) {
                // The insertion reports false for a destination already present: two rows of one
                // pair may not lead to the same state.
                EXPECT_TRUE(destinations.insert(row.destination).second) << row.destination << " twice";
                // Both thresholds are exclusive, so they must differ by at least 2: 50 and 52
                // accept 51, while 50 and 51 accept nothing.
                EXPECT_LT(row.lower + 1, row.upper) << row.name << " accepts no roll";
            }
            // A count of 0 is a gap and a count of 2 or more an overlap, and the message names the
            // roll at which it happens.
            for (int roll = 1; roll <= 100; ++roll) {
                EXPECT_EQ(
                    std::count_if(pair.begin(), pair.end(), [roll](const RowText& row) { return row.Accepts(roll); }),
                    1)
                    << "roll " << roll;
            }
            // Ascending, as listed: the first from 0, the last to 101, each one ending where the next begins.
            EXPECT_EQ(pair.front().lower, 0);
            // The upper threshold is exclusive, so it takes 101 for the roll 100 to be accepted.
            EXPECT_EQ(pair.back().upper, 101);
            for (std::size_t i = 1; i < pair.size(); ++i) {
                // The ranges of neighbours overlap by one in their constants but not in their
                // rolls: an upper of 26 ends at roll 25, and the next lower of 25 begins at roll
                // 26.
                EXPECT_EQ(pair[i - 1].upper, pair[i].lower + 1) << pair[i].name;
            }
        }
    }
}

// The coverage check would still pass if two destinations changed places or a border moved
// together with its neighbour. These cases tie particular rolls to particular states and so catch
// both.
TEST(TransitionTablesTest, RollsAtTheEdgesOfTheSharedPairsPickTheirListedDestinations) {
    struct Case {
        std::string_view character;
        std::string_view source;
        std::string_view parameter;
        int roll;
        std::string_view destination;
    };
    // Most cases come in twos around a border, such as 14 and 15 or 66 and 67. A case standing
    // alone, such as the hobo's 76, checks one side only.
    const std::vector<Case> cases{
        {"Player", "AttackFightSet", "Attack", 25, "AttackFightSetPunchBody"},
        {"Player", "AttackFightSet", "Attack", 26, "AttackFightSetPunchUppercut"},
        {"Player", "AttackFightSet", "Attack", 75, "AttackFightSetKickHigh"},
        {"Player", "AttackFightSet", "Attack", 76, "AttackFightSetKickLow"},
        {"Player", "AttackRivalSet", "Attack", 50, "AttackRivalSetPunchFlying"},
        {"Player", "AttackRivalSet", "Attack", 51, "AttackRivalSetKickFlying"},
        {"Player", "DodgeRivalSet", "Dodge", 50, "DodgeRivalSetSlide"},
        {"Player", "DodgeRivalSet", "Dodge", 51, "DodgeRivalSetRoll"},
        {"Player", "KillFightSetRun1", "Attack", 50, "KillFightSetKill11"},
        {"Player", "KillFightSetRun1", "Attack", 51, "KillFightSetKill12"},
        {"ScorpionBoss", "AttackFightSet", "Attack", 14, "AttackFightSetUppercutWeak"},
        {"ScorpionBoss", "AttackFightSet", "Attack", 15, "AttackFightSetScorpUppercutStrong"},
        {"ScorpionBoss", "AttackFightSet", "Attack", 84, "AttackFightSetScorpPunch2BackSide"},
        {"ScorpionBoss", "AttackFightSet", "Attack", 85, "AttackFightSetScorpSpear"},
        {"ScorpionBoss", "FightSet", "Fight", 50, "FightSetIdleAggressiveRage2"},
        {"ScorpionBoss", "FightSet", "Fight", 51, "FightSetIdleAggressiveRage1"},
        {"Hobo", "AttackRivalSet", "Attack", 33, "AttackRivalSetAttack1"},
        {"Hobo", "AttackRivalSet", "Attack", 34, "AttackRivalSetAttack2"},
        {"Hobo", "AttackRivalSet", "Attack", 66, "AttackRivalSetAttack2"},
        {"Hobo", "AttackRivalSet", "Attack", 67, "AttackRivalSetAttack3"},
        {"Hobo", "AttackFightSet", "Attack", 76, "AttackFightSetAttack4"},
        {"GiantBoss", "AttackFightSet", "Attack", 20, "AttackFightSetPunchFast"},
        {"GiantBoss", "AttackFightSet", "Attack", 21, "AttackFightSetClap"},
        {"GiantBoss", "AttackFightSet", "Attack", 81, "AttackFightSetKickKnee"},
        {"GiantBoss", "AttackRivalSet", "Attack", 66, "AttackRivalSetUppercut"},
        {"GiantBoss", "AttackRivalSet", "Attack", 67, "AttackRivalSetKick"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.character) + " " + std::string(each.source) + " " + std::to_string(each.roll));
        const auto& rows = CharacterOf(each.character).rows;
        // Takes the first row that accepts the roll. The coverage check above holds that there is
        // exactly one, so the order of the search does not matter.
        const auto chosen = std::find_if(rows.begin(), rows.end(), [&each](const RowText& row) {
            return row.source == each.source && row.parameter == each.parameter && row.Accepts(each.roll);
        });
        // Stops the test when no row fits, because the next line reads the row.
        ASSERT_NE(chosen, rows.end());
        EXPECT_EQ(chosen->destination, each.destination);
    }
}

// Derives the groups from the rows alone and compares them with the group table, names and order
// included. A row added, removed or cut differently therefore has to be followed in its group.
TEST(TransitionTablesTest, GroupsAreTheRowsGroupedBySourceAndParameterWithDestinationsByLowerThreshold) {
    for (const auto& character : Characters()) {
        SCOPED_TRACE(character.prefix);
        std::vector<GroupText> expected;
        // Each pair is a copy, so sorting it changes nothing outside this pass. The list of pairs
        // is a temporary that the loop keeps alive until its end.
        for (auto pair : Pairs(character.rows)) {
            // Sorting by the lower threshold states the rule itself, so the expected order does
            // not rely on how the rows happen to be listed.
            std::sort(pair.begin(), pair.end(),
                      [](const RowText& left, const RowText& right) { return left.lower < right.lower; });
            GroupText group{
                character.prefix + "Animator" + pair.front().source + pair.front().parameter + "AnimationGroup",
                pair.front().source,
                pair.front().parameter,
                {}};
            for (const auto& row : pair) {
                group.destinations.push_back(row.destination);
            }
            expected.push_back(std::move(group));
        }
        // The lists are compared position by position, so the groups must also stand in the order
        // in which their pairs first appear among the rows.
        EXPECT_EQ(character.groups, expected);
    }
}

// Uses pairs whose threshold order is the reverse of their alphabetical order, as only these can
// tell the two rules apart.
TEST(TransitionTablesTest, GroupsOrderTheirDestinationsByThresholdNotByName) {
    const auto destinations = [](std::string_view character, std::string_view source, std::string_view parameter) {
        const auto& groups = CharacterOf(character).groups;
        const auto found = std::find_if(groups.begin(), groups.end(), [source, parameter](const GroupText& group) {
            return group.source == source && group.parameter == parameter;
        });
        // An unknown group gives an empty list, which differs from the expected names and so fails
        // the comparison instead of reading past the end.
        return found == groups.end() ? std::vector<std::string>() : found->destinations;
    };
    // Rage2 holds the rolls up to 50 and Rage1 those from 51, so Rage2 comes first although its
    // name sorts later.
    EXPECT_EQ(destinations("ScorpionBoss", "FightSet", "Fight"),
              (std::vector<std::string>{"FightSetIdleAggressiveRage2", "FightSetIdleAggressiveRage1"}));
    // Slide has the lower rolls and comes before Roll; sorted by name it would be the other way
    // round.
    EXPECT_EQ(destinations("Player", "DodgeRivalSet", "Dodge"),
              (std::vector<std::string>{"DodgeRivalSetSlide", "DodgeRivalSetRoll"}));
}

}  // namespace
