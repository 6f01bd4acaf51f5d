/*
 * Checks the hand-listed set of attack clip tables against their own lookup classes, against fixed
 * sizes and against one another. Describe turns a table of typed entries into a TableText of plain
 * names, checking the lookup class on the way, and Tables does this for the sixteen tables in a
 * fixed order. The first test relies on that order to match tables with expected sizes; the second
 * looks tables up by name instead. Both tests call Tables, so a mistake that Describe finds is
 * reported under each of them.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "animation_tables/animators/clips/BifaceHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/BoScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/DefaultGiantBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/DefaultGirlAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/ElectricScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/FightingElectricScorpionBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/FightingScorpionBossBoPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/FightingScorpionBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/GiantBossPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/HeadgutHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/MaraHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/NoBoScorpionBossAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/PredatorHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/RunnerBoPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/RunnerPlayerAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/ZombieDogAttackAnimationClipsByStates.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "platform/text/Enum.h"
#include "platform/text/TypeName.h"

namespace {

namespace Clips = Kavu::Brask::Generated::Animators::Clips;
using Kavu::Platform::Text::EnumName;

// One table by name: its class's name and its entries, state and clip by member name.
struct TableText {
    // Taken from the literal passed to Describe, which has checked it against the real class name;
    // the second test finds tables by it.
    std::string name;
    // Holding member names rather than enum values gives each table the same type whatever enum
    // its states come from, so the tables fit in one vector and compare with ==.
    std::map<std::string, std::string> clipsByStates;
    // The raw row count, repeats included. With 11 rows of which two share a state this stays 11
    // while the map holds 10.
    std::size_t entries;
};

// Also asks a fresh table object for each of its entries, so the table class is checked along with its data.
template <class TTable, class TEntries>
TableText Describe(std::string name, const TEntries& entries) {
    // The literal and the template argument are written separately at each call, so this catches a
    // pair copied from the wrong table. It has to run before the name is moved into the result
    // below.
    EXPECT_EQ(Kavu::Platform::Text::TypeName<TTable>(), name);
    const auto table = std::make_shared<TTable>();
    TableText text{std::move(name), {}, entries.size()};
    for (const auto& entry : entries) {
        // GetClip runs on an object of the class while the expected clip comes from the entry
        // list, so a class wired to another table's data fails here. The expectation is non-fatal,
        // and the remaining entries are still checked.
        EXPECT_EQ(table->GetClip(entry.state), entry.clip) << text.name << " " << EnumName(entry.state);
        // emplace leaves an existing key alone and returns false in second, so a repeated state is
        // reported and the first clip stays in the map.
        EXPECT_TRUE(text.clipsByStates.emplace(EnumName(entry.state), EnumName(entry.clip)).second)
            << text.name << " lists " << EnumName(entry.state) << " twice";
    }
    return text;
}

// Rebuilds the descriptions at each call, so a test may move the maps out of its own copy. A new
// table goes in here and its size at the same position in the first test's list.
std::vector<TableText> Tables() {
    return {
        Describe<Clips::RunnerPlayerAttackAnimationClipsByStates>("RunnerPlayerAttackAnimationClipsByStates",
                                                                  Clips::RunnerPlayerAttackAnimationClips),
        Describe<Clips::RunnerBoPlayerAttackAnimationClipsByStates>("RunnerBoPlayerAttackAnimationClipsByStates",
                                                                    Clips::RunnerBoPlayerAttackAnimationClips),
        Describe<Clips::FightingScorpionBossPlayerAttackAnimationClipsByStates>(
            "FightingScorpionBossPlayerAttackAnimationClipsByStates",
            Clips::FightingScorpionBossPlayerAttackAnimationClips),
        Describe<Clips::FightingScorpionBossBoPlayerAttackAnimationClipsByStates>(
            "FightingScorpionBossBoPlayerAttackAnimationClipsByStates",
            Clips::FightingScorpionBossBoPlayerAttackAnimationClips),
        Describe<Clips::FightingElectricScorpionBossPlayerAttackAnimationClipsByStates>(
            "FightingElectricScorpionBossPlayerAttackAnimationClipsByStates",
            Clips::FightingElectricScorpionBossPlayerAttackAnimationClips),
        Describe<Clips::GiantBossPlayerAttackAnimationClipsByStates>("GiantBossPlayerAttackAnimationClipsByStates",
                                                                     Clips::GiantBossPlayerAttackAnimationClips),
        Describe<Clips::BifaceHoboAttackAnimationClipsByStates>("BifaceHoboAttackAnimationClipsByStates",
                                                                Clips::BifaceHoboAttackAnimationClips),
        Describe<Clips::HeadgutHoboAttackAnimationClipsByStates>("HeadgutHoboAttackAnimationClipsByStates",
                                                                 Clips::HeadgutHoboAttackAnimationClips),
        Describe<Clips::MaraHoboAttackAnimationClipsByStates>("MaraHoboAttackAnimationClipsByStates",
                                                              Clips::MaraHoboAttackAnimationClips),
        Describe<Clips::PredatorHoboAttackAnimationClipsByStates>("PredatorHoboAttackAnimationClipsByStates",
                                                                  Clips::PredatorHoboAttackAnimationClips),
        Describe<Clips::BoScorpionBossAttackAnimationClipsByStates>("BoScorpionBossAttackAnimationClipsByStates",
                                                                    Clips::BoScorpionBossAttackAnimationClips),
        Describe<Clips::ElectricScorpionBossAttackAnimationClipsByStates>(
            "ElectricScorpionBossAttackAnimationClipsByStates", Clips::ElectricScorpionBossAttackAnimationClips),
        Describe<Clips::NoBoScorpionBossAttackAnimationClipsByStates>("NoBoScorpionBossAttackAnimationClipsByStates",
                                                                      Clips::NoBoScorpionBossAttackAnimationClips),
        Describe<Clips::DefaultGiantBossAttackAnimationClipsByStates>("DefaultGiantBossAttackAnimationClipsByStates",
                                                                      Clips::DefaultGiantBossAttackAnimationClips),
        Describe<Clips::DefaultGirlAttackAnimationClipsByStates>("DefaultGirlAttackAnimationClipsByStates",
                                                                 Clips::DefaultGirlAttackAnimationClips),
        Describe<Clips::ZombieDogAttackAnimationClipsByStates>("ZombieDogAttackAnimationClipsByStates",
                                                               Clips::ZombieDogAttackAnimationClips),
    };
}

// Pins the size of each table and shows that the clips used and the members of AttackAnimationClip
// are the same set.
TEST(AttackAnimationClipTablesTest, SixteenTablesHoldTheirEntriesAndEveryClipOccurs) {
    const auto tables = Tables();
    // Expected sizes in the order of Tables: the runner player is first with 11, the girl and the
    // zombie dog are last with 2 and 4.
    const std::vector<std::size_t> entries{11, 9, 9, 11, 9, 11, 14, 14, 14, 14, 8, 8, 8, 10, 2, 4};
    // Fatal on purpose, because the loop indexes both vectors with the same i.
    ASSERT_EQ(tables.size(), entries.size());
    std::size_t total = 0;
    std::set<std::string> clips;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i].entries, entries[i]) << tables[i].name;
        total += tables[i].entries;
        for (const auto& [state, clip] : tables[i].clipsByStates) {
            // The set folds repeated clips together, so 156 entries come down to the 57 distinct
            // names compared below.
            clips.insert(clip);
        }
    }
    // The sum of the sixteen sizes above; a change to one of them has to be carried over to this
    // number.
    EXPECT_EQ(total, 156U);
    std::set<std::string> members;
    for (const auto& member :
         Kavu::Platform::Text::EnumMembers<Kavu::Brask::Generated::Enums::Animators::Clips::AttackAnimationClip>()) {
        members.emplace(member.name);
    }
    // Fixes the size of the enum itself, so adding a member fails here even when some table
    // already plays it.
    EXPECT_EQ(members.size(), 57U);
    // Equality works both ways: a member that no table plays fails, and so does a clip name that
    // is not among the members.
    EXPECT_EQ(clips, members);
}

// Compares whole tables state by state, so an edit to one variant that is not made to its siblings
// shows up here.
TEST(AttackAnimationClipTablesTest, VariantsThatPlayTheSameClipsKeepTablesOfTheirOwn) {
    std::map<std::string, std::map<std::string, std::string>> byName;
    // The loop variable is a non-const reference into the temporary vector, which lives until the
    // loop ends, so each map can be moved out instead of copied.
    for (auto& table : Tables()) {
        byName.emplace(table.name, std::move(table.clipsByStates));
    }
    // A copy, so the erasures leave the runner's entry in byName as it was. Taking the two kill
    // states from its 11 entries leaves 9, the size of the two tables it is compared with. A name
    // missing from byName makes at throw and fails the test.
    auto runnerWithoutKills = byName.at("RunnerPlayerAttackAnimationClipsByStates");
    runnerWithoutKills.erase("KillFightSetKill11");
    runnerWithoutKills.erase("KillFightSetKill12");
    EXPECT_EQ(byName.at("RunnerBoPlayerAttackAnimationClipsByStates"), runnerWithoutKills);
    EXPECT_EQ(byName.at("FightingElectricScorpionBossPlayerAttackAnimationClipsByStates"), runnerWithoutKills);
    // Both comparisons use the NoBo table as their reference, which makes all three scorpion boss
    // tables equal, with 8 entries each.
    EXPECT_EQ(byName.at("BoScorpionBossAttackAnimationClipsByStates"),
              byName.at("NoBoScorpionBossAttackAnimationClipsByStates"));
    EXPECT_EQ(byName.at("ElectricScorpionBossAttackAnimationClipsByStates"),
              byName.at("NoBoScorpionBossAttackAnimationClipsByStates"));
}

}  // namespace
