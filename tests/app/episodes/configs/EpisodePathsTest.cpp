/*
 * Builds whole episodes and compares the resulting paths, from the placement of single items to
 * the text of 300 random layouts. A built path alternates items at even indices with ground
 * segments at odd ones, and the checks rely on that. Episodes with a fixed path are held against
 * golden tables, Easy and Hard are examined with queued random values, and both are then hashed
 * over the seeded generator. Table balances are used throughout except in the hashed test, which
 * takes the real ones.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/episodes/built/BuiltEpisode.h"
#include "gameplay/spawning/path_items/setup/continuous/GroundSetup.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemySetup.h"
#include "gameplay/spawning/path_items/setup/persons/npcs/NpcSetup.h"
#include "persons/health/balances/EasyEnemyChanceBalance.h"
#include "persons/health/balances/HardEnemyChanceBalance.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing::Episodes {
namespace {

using Base::EpisodeKind;
using Brask::Application::Episodes::Built::BuiltItemSetup;
using Brask::Application::Episodes::Built::IBuiltEpisode;
using Brask::Gameplay::Spawning::PathItems::Setup::Continuous::GroundSetup;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;

// One expected item. The index counts ground segments too, hence the even numbers, and the
// distance is the running sum of the gaps up to the item's centre.
struct Entry {
    int index;
    SpawnerKey key;
    float distance;
    int level;
};

struct GoldenPath {
    EpisodeKind kind;
    SpawnerKey ground;
    std::vector<Entry> entries;
};

std::vector<GoldenPath> GoldenPaths() {
    using K = SpawnerKey;
    // ScorpionHydrant and ScorpionBo have to build the same path, so they share this table.
    // Distances add up gap by gap: the hydrant at 103 stands 30 beyond the stuff extra at 73.
    const std::vector<Entry> wakeUp{{0, K::CheckPointStart, 10, 0},
                                    {2, K::Player, 10, 0},
                                    {4, K::ScorpionBoss, 40, 0},
                                    {6, K::ExtraEpisode3Tower, 40, 0},
                                    {8, K::ExtraEpisode3, 50, 0},
                                    {10, K::ExtraStuffEpisode3, 73, 0},
                                    {12, K::Hydrant, 103, 0},
                                    {14, K::ExtraEpisode3, 113, 0},
                                    {16, K::ExtraStuffEpisode3, 136, 0},
                                    {18, K::DeadEndTrap, 159, 0},
                                    {20, K::CheckPointFinish, 189, 0}};
    return {
        {EpisodeKind::Tutorial,
         K::GroundEpisode1,
         {{0, K::StartPoint, 0, 0},
          {2, K::Player, 0, 0},
          {4, K::ExtraEpisode1, 30, 0},
          {6, K::ChasmTrap, 40, 0},
          {8, K::ExtraEpisode1, 50, 0},
          {10, K::Hydrant, 80, 0},
          {12, K::PropSign70, 103, 0},
          {14, K::ExtraEpisode1, 113, 0},
          {16, K::BrokenElectricFenceTrap, 136, 0},
          {18, K::PropTrash, 159, 0},
          {20, K::ExtraEpisode1, 179, 0},
          {22, K::MaraEnemy, 199, 0},
          {24, K::ExtraEpisode1, 209, 0},
          {26, K::WallTrap, 232, 0},
          {28, K::DownhillTrap, 232, 1},
          {30, K::CheckPointFinish, 262, 1}}},
        {EpisodeKind::Scorpion,
         K::GroundEpisode3,
         {{0, K::CheckPointStart, 10, 0},
          {2, K::Player, 10, 0},
          {4, K::ScorpionBoss, 40, 0},
          {6, K::ExtraEpisode3Tower, 40, 0},
          {8, K::ExtraEpisode3, 50, 0},
          {10, K::ExtraEpisode3Billboards, 73, 0},
          {12, K::Hydrant, 103, 0},
          {14, K::ExtraEpisode3, 113, 0},
          {16, K::ExtraEpisode3Billboards, 136, 0},
          {18, K::RoadSignBo, 166, 0},
          {20, K::ExtraEpisode3, 176, 0},
          {22, K::ExtraEpisode3Billboards, 199, 0},
          {24, K::DeadEndTrap, 222, 0}}},
        {EpisodeKind::ScorpionHydrant, K::GroundEpisode3, wakeUp},
        {EpisodeKind::ScorpionBo, K::GroundEpisode3, wakeUp},
        {EpisodeKind::Giant, K::GroundEpisode4, {{0, K::Player, 10, 0}, {2, K::GiantBoss, 23, 0}, {4, K::Girl, 28, 0}}},
    };
}

class EpisodePathsTest : public EngineFixture {
protected:
    std::shared_ptr<IBuiltEpisode> Build(EpisodeKind kind, std::int32_t keys = 0) {
        const auto config = _configs.Create(kind);
        return config->Build(_balances.Create(kind), std::make_shared<CountingKeysIssuer>(keys));
    }

    ConfigFactory _configs;
    TableBalanceFactory _balances;
};

// Every ground segment runs from the previous item's far end to the next item's near end, on the previous level.
void ExpectGroundSegments(const std::vector<BuiltItemSetup>& entries, SpawnerKey groundKey) {
    // Each odd entry is compared with a neighbour on either side, so the list must end with an
    // item. The golden test asserts the size 2n - 1 before calling.
    for (std::size_t i = 1; i < entries.size(); i += 2) {
        SCOPED_TRACE(entries[i].ToString());
        const auto& previous = *entries[i - 1].ItemSetup();
        const auto& next = *entries[i + 1].ItemSetup();
        const auto ground = std::dynamic_pointer_cast<GroundSetup>(entries[i].ItemSetup());
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(entries[i].Index(), static_cast<int>(i));
        EXPECT_EQ(ground->Key().GroupKey(), SpawnerGroupKey::Continuous);
        EXPECT_EQ(ground->Key().Key(), groundKey);
        // Distance marks the centre, so half the length is added to reach the far edge: a chasm at
        // 40 with length 2.5 ends at 41.25.
        const float from = entries[i - 1].Distance() + previous.Length() / 2.0F;
        const float to = entries[i + 1].Distance() - next.Length() / 2.0F;
        EXPECT_FLOAT_EQ(entries[i].Distance(), from);
        // Unlike an item's gap, which counts from the previous item, the gap of a ground segment
        // holds its absolute start.
        EXPECT_FLOAT_EQ(ground->Gap(), from);
        EXPECT_FLOAT_EQ(ground->Length(), to - from);
        // Ground keeps the height of the item before it: in the tutorial the segment after the
        // wall lies at 0 and the one after the downhill at 1.
        EXPECT_EQ(ground->GroundLevel(), previous.GroundLevel());
    }
}

TEST_F(EpisodePathsTest, FixedEpisodesFollowTheirGoldenPaths) {
    for (const auto& golden : GoldenPaths()) {
        SCOPED_TRACE(Platform::Text::EnumName(golden.kind));
        // auto makes a copy here, so the entries stay valid after the temporary episode pointer is
        // gone.
        const auto entries = Build(golden.kind)->GetItemSetups();
        // n items have n - 1 ground segments between them: the Giant path with 3 items gives 5
        // entries. The check also keeps the indexing below in range.
        ASSERT_EQ(entries.size(), 2 * golden.entries.size() - 1);
        for (const auto& expected : golden.entries) {
            const auto& actual = entries[static_cast<std::size_t>(expected.index)];
            SCOPED_TRACE(actual.ToString());
            EXPECT_EQ(actual.Index(), expected.index);
            EXPECT_EQ(actual.ItemSetup()->Key().Key(), expected.key);
            EXPECT_FLOAT_EQ(actual.Distance(), expected.distance);
            EXPECT_EQ(actual.ItemSetup()->GroundLevel(), expected.level);
        }
        ExpectGroundSegments(entries, golden.ground);
    }
}

TEST_F(EpisodePathsTest, TutorialHidesItsOneKeyInTheTrashProp) {
    // The issuer is created with 3 keys, yet the tutorial must end up with one.
    const auto episode = Build(EpisodeKind::Tutorial, 3);
    const auto keys = episode->GetKeys();
    ASSERT_EQ(keys.size(), 1U);
    EXPECT_EQ(keys[0].ToString(), "[18]PropTrash: 159 / 0");
    // The chasm interrupts the ground for 1.25 on each side of its centre.
    EXPECT_FLOAT_EQ(episode->GetItemSetups()[5].ItemSetup()->Length(), 8.75F);
    EXPECT_FLOAT_EQ(episode->GetItemSetups()[7].Distance(), 41.25F);
}

TEST_F(EpisodePathsTest, PersonsFaceTheDocumentedWays) {
    using Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemySetup;
    using Brask::Gameplay::Spawning::PathItems::Setup::Persons::Npcs::NpcSetup;
    // The positions 2 and 4 here, and 22 for the tutorial below, are indices from the golden
    // paths, so a change to those paths has to be followed here.
    const auto giant = Build(EpisodeKind::Giant)->GetItemSetups();
    const auto boss = std::dynamic_pointer_cast<EnemySetup>(giant[2].ItemSetup());
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->BackwardDirection());
    EXPECT_EQ(boss->PendulumKind(), Brask::Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect1000);
    const auto girl = std::dynamic_pointer_cast<NpcSetup>(giant[4].ItemSetup());
    ASSERT_NE(girl, nullptr);
    EXPECT_TRUE(girl->GetPathItemParameters(28.0F).BackwardDirection());

    // The cast yields a pointer with its own share of ownership, so mara outlives the temporary
    // episode and list it is taken from.
    const auto mara =
        std::dynamic_pointer_cast<EnemySetup>(Build(EpisodeKind::Tutorial)->GetItemSetups()[22].ItemSetup());
    ASSERT_NE(mara, nullptr);
    EXPECT_TRUE(mara->BackwardDirection());
    EXPECT_EQ(mara->PendulumKind(), Brask::Gameplay::Timings::Pendulum::PendulumKind::Bad60Normal2000);
}

bool IsTrap(SpawnerKey key) {
    return key == SpawnerKey::ChasmTrap || key == SpawnerKey::DownhillTrap || key == SpawnerKey::WallTrap ||
           key == SpawnerKey::ElectricFenceTrap || key == SpawnerKey::BrokenElectricFenceTrap;
}

TEST_F(EpisodePathsTest, EasyDecoratesEveryTrapStepWithTheDrawnPropOrStuff) {
    // One draw per trap step: below one half makes a prop, from one half on the stuff extra.
    QueueRandom({0.1F, 0.7F, 0.2F});
    const auto config = _configs.Create(EpisodeKind::Easy);
    const auto issuer = std::make_shared<CountingKeysIssuer>(1);
    const auto episode = config->Build(_balances.Create(EpisodeKind::Easy), issuer);
    std::vector<std::shared_ptr<Brask::Gameplay::Spawning::PathItems::Setup::IItemSetup>> setups;
    for (const auto& entry : episode->GetItemSetups()) {
        // Without the ground segments, neighbours in setups are neighbouring items: setups[i] is
        // entry 2 * i.
        if (entry.Index() % 2 == 0) {
            setups.push_back(entry.ItemSetup());
        }
    }
    ASSERT_GE(setups.size(), 3U);
    EXPECT_EQ(setups[0]->ToString(), "CheckPointStart: 10 / 0");
    EXPECT_EQ(setups[1]->ToString(), "Player: 0 / 0");
    EXPECT_EQ(setups.back()->Key().Key(), SpawnerKey::CheckPointFinish);
    EXPECT_FLOAT_EQ(setups.back()->Gap(), 30.0F);

    std::vector<SpawnerKey> decorations;
    // The body reads i - 1 and i + 2, which sets both bounds. Adding on the left avoids
    // subtracting from an unsigned size.
    for (std::size_t i = 1; i + 2 < setups.size(); ++i) {
        const auto key = setups[i]->Key().Key();
        if (key != SpawnerKey::PropEpisode1 && key != SpawnerKey::ExtraStuffEpisode1) {
            continue;
        }
        SCOPED_TRACE(setups[i]->ToString());
        decorations.push_back(key);
        EXPECT_FLOAT_EQ(setups[i]->Gap(), 23.0F);
        // A decorated step is four items: an extra after 10, the decoration after another 23, an
        // extra on the same spot with gap 0, then the trap 23 further on.
        EXPECT_EQ(setups[i - 1]->Key().Key(), SpawnerKey::ExtraEpisode1);
        EXPECT_FLOAT_EQ(setups[i - 1]->Gap(), 10.0F);
        EXPECT_EQ(setups[i + 1]->Key().Key(), SpawnerKey::ExtraEpisode1);
        EXPECT_FLOAT_EQ(setups[i + 1]->Gap(), 0.0F);
        EXPECT_TRUE(IsTrap(setups[i + 2]->Key().Key()));
        EXPECT_FLOAT_EQ(setups[i + 2]->Gap(), 23.0F);
    }
    EXPECT_EQ(decorations, (std::vector<SpawnerKey>{SpawnerKey::PropEpisode1, SpawnerKey::ExtraStuffEpisode1,
                                                    SpawnerKey::PropEpisode1}));
    // The issuer is asked once per prop and its one key goes to the first.
    EXPECT_EQ(issuer->Asked(), 2);
    const auto keys = episode->GetKeys();
    ASSERT_EQ(keys.size(), 1U);
    EXPECT_EQ(keys[0].ItemSetup()->Key().Key(), SpawnerKey::PropEpisode1);

    // Every enemy stands half its gap behind an extra.
    int enemies = 0;
    for (std::size_t i = 1; i < setups.size(); ++i) {
        if (setups[i]->Key().GroupKey() == SpawnerGroupKey::Enemy) {
            ++enemies;
            EXPECT_EQ(setups[i - 1]->Key().Key(), SpawnerKey::ExtraEpisode1);
            // Equal gaps place the extra midway between the previous item and the enemy.
            EXPECT_FLOAT_EQ(setups[i - 1]->Gap(), setups[i]->Gap());
        }
    }
    // Keeps the loop above from passing without having met an enemy.
    EXPECT_GE(enemies, 3);
}

TEST_F(EpisodePathsTest, NoKeysBuildMakesPropsWithoutKeys) {
    QueueRandom({0.0F, 0.0F, 0.0F});
    const auto issuer = std::make_shared<CountingKeysIssuer>(0);
    const auto episode = _configs.Create(EpisodeKind::Hard)->Build(_balances.Create(EpisodeKind::Hard), issuer);
    // The issuer is still asked for each prop; a refusal costs the prop its key but not its place.
    EXPECT_EQ(issuer->Asked(), 3);
    EXPECT_TRUE(episode->GetKeys().empty());
    int props = 0;
    for (const auto& entry : episode->GetItemSetups()) {
        props += entry.ItemSetup()->Key().Key() == SpawnerKey::PropEpisode2 ? 1 : 0;
    }
    EXPECT_EQ(props, 3);
}

// 64-bit FNV-1a, so that a layout's whole text is one number to compare.
std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    // Read as unsigned char, since a signed one would sign-extend bytes above 127 and disturb the
    // upper bits in the XOR.
    for (const unsigned char c : text) {
        // The XOR comes before the multiplication, as FNV-1a defines it, and the unsigned product
        // wraps modulo 2^64. An empty text returns the starting value.
        hash = (hash ^ c) * 1099511628211ULL;
    }
    return hash;
}

TEST_F(EpisodePathsTest, RandomisedBuildsKeepTheLayoutsTheirDrawsGave) {
    // 300 builds from the fixture's seed, Easy and Hard in turn over the real balances, each entry and each key as
    // text. A change to what a build draws, or in which order, changes the hash; a deliberate one updates it and
    // says why.
    namespace Balances = Brask::Gameplay::Items::Persons::Balances;
    using Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemySetup;
    const auto easy = std::make_shared<Balances::EasyEnemyChanceBalance>();
    const auto hard = std::make_shared<Balances::HardEnemyChanceBalance>();
    std::string text;
    // The builds draw from one continuing generator, so an additional draw in one build shifts
    // those after it, and the alternation of kinds is part of the expected result.
    for (int build = 0; build < 300; ++build) {
        const bool isHard = build % 2 == 1;
        const auto config = _configs.Create(isHard ? EpisodeKind::Hard : EpisodeKind::Easy);
        // The conditional needs one common type, and shared pointers to the two balance classes
        // have none, so both are cast to the interface.
        const auto episode = config->Build(isHard ? std::static_pointer_cast<Balances::IEnemyChanceBalance>(hard)
                                                  : std::static_pointer_cast<Balances::IEnemyChanceBalance>(easy),
                                           std::make_shared<CountingKeysIssuer>(2));
        for (const auto& entry : episode->GetItemSetups()) {
            text += entry.ToString();
            // Direction and pendulum are absent from the entry's text, so they are added here for
            // a change in them to reach the hash.
            if (const auto enemy = std::dynamic_pointer_cast<EnemySetup>(entry.ItemSetup())) {
                text +=
                    fmt::format(" {} {}", enemy->BackwardDirection(), Platform::Text::EnumName(enemy->PendulumKind()));
            }
            text += "\n";
        }
        // Keys get lines of their own, so moving a key to another prop changes the text even when
        // the layout stays the same.
        for (const auto& key : episode->GetKeys()) {
            text += "key " + key.ToString() + "\n";
        }
    }
    // A differing hash does not tell what changed, so the failure message shows the start of the
    // text; substr copes with a shorter one.
    EXPECT_EQ(Fnv1a(text), 4409010213996781592ULL) << text.substr(0, 2000);
}

}  // namespace
}  // namespace Kavu::Testing::Episodes
