/*
 * Tests the setup objects that describe one path item each and turn it into factory parameters.
 * The plain tests check how a kind becomes a pair of group and spawner key, that unsupported kinds
 * are refused on construction, and which values a setup puts into its parameters. The last test
 * sends a prop setup through a fake spawner scope: CreateAsync asks the scope for a factory by
 * parameter type, and the recording factory keeps what it is given. A setup holds a gap, whereas
 * the distance comes from the caller each time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "core/utils/logs/KavuException.h"
#include "gameplay/spawning/path_items/setup/ChasmSetup.h"
#include "gameplay/spawning/path_items/setup/PropSetup.h"
#include "gameplay/spawning/path_items/setup/check_points/CheckPointSetup.h"
#include "gameplay/spawning/path_items/setup/key_elements/KeyElementSetup.h"
#include "gameplay/spawning/path_items/setup/persons/PlayerSetup.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemySetup.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/ScorpionBossSetup.h"
#include "gameplay/spawning/path_items/setup/persons/npcs/NpcSetup.h"
#include "gameplay/spawning/path_items/setup/traps/DownTrapSetup.h"
#include "gameplay/spawning/path_items/setup/traps/TrapSetup.h"
#include "gameplay/spawning/path_items/setup/traps/UpDownTrapSetup.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup {
namespace {

using Core::Utils::Logs::KavuException;
using Spawners::Keys::SpawnerGroupKey;
using Spawners::Keys::SpawnerKey;
using Timings::Pendulum::PendulumKind;

TEST(ItemSetupsTest, ItemKeyPutsTheGroupInTheHighHalf) {
    const ItemKey key(SpawnerGroupKey::Trap, SpawnerKey::ChasmTrap);
    // The value is 20 * 4294967296 + 70: the group's number 20 times two to the 32nd, plus the
    // spawner's 70 in the low half. Both accessors must get their part back out of it.
    EXPECT_EQ(key.Value(), 85899345990ULL);
    EXPECT_EQ(key.Key(), SpawnerKey::ChasmTrap);
    EXPECT_EQ(key.GroupKey(), SpawnerGroupKey::Trap);
    EXPECT_EQ(Chasms::ChasmSetup(1.0F, 0, PendulumKind::None).Key(), key);
}

TEST(ItemSetupsTest, KindsMapToTheirSpawnersAndGroups) {
    using namespace Traps;
    using namespace Persons::Enemies;
    struct Row {
        ItemKey actual;
        SpawnerGroupKey group;
        SpawnerKey key;
    };
    // Several kinds may share one spawner: the Wall kinds of UpDownTrap and DownTrap both give
    // WallTrap, and DeadEndTrap comes from both TrapSetup and DownTrapSetup. The group needn't
    // match the type's namespace either: check points, the prop and the Girl npc belong to
    // KeyElement. Setups without a kind are built and asked for their key instead.
    const Row rows[] = {
        {TrapSetup::GetKey(SimpleTrapKind::DeadEnd), SpawnerGroupKey::Trap, SpawnerKey::DeadEndTrap},
        {TrapSetup::GetKey(SimpleTrapKind::ElectricFence), SpawnerGroupKey::Trap, SpawnerKey::ElectricFenceTrap},
        {TrapSetup::GetKey(SimpleTrapKind::BrokenElectricFence), SpawnerGroupKey::Trap,
         SpawnerKey::BrokenElectricFenceTrap},
        {UpDownTrapSetup::GetKey(UpDownTrapKind::Wall), SpawnerGroupKey::Trap, SpawnerKey::WallTrap},
        {UpDownTrapSetup::GetKey(UpDownTrapKind::Downhill), SpawnerGroupKey::Trap, SpawnerKey::DownhillTrap},
        {DownTrapSetup::GetKey(DownTrapKind::Wall), SpawnerGroupKey::Trap, SpawnerKey::WallTrap},
        {DownTrapSetup::GetKey(DownTrapKind::DeadEnd), SpawnerGroupKey::Trap, SpawnerKey::DeadEndTrap},
        {KeyElements::KeyElementSetup::GetKey(KeyElements::KeyElementKind::Hydrant), SpawnerGroupKey::KeyElement,
         SpawnerKey::Hydrant},
        {KeyElements::KeyElementSetup::GetKey(KeyElements::KeyElementKind::RoadSignBo), SpawnerGroupKey::KeyElement,
         SpawnerKey::RoadSignBo},
        {CheckPoints::CheckPointSetup::GetKey(CheckPoints::CheckPointKind::CheckPointStart),
         SpawnerGroupKey::KeyElement, SpawnerKey::CheckPointStart},
        {CheckPoints::CheckPointSetup::GetKey(CheckPoints::CheckPointKind::CheckPointFinish),
         SpawnerGroupKey::KeyElement, SpawnerKey::CheckPointFinish},
        {CheckPoints::CheckPointSetup::GetKey(CheckPoints::CheckPointKind::StartPoint), SpawnerGroupKey::KeyElement,
         SpawnerKey::StartPoint},
        {Persons::Npcs::NpcSetup::GetKey(Persons::Npcs::NpcKind::Girl), SpawnerGroupKey::KeyElement, SpawnerKey::Girl},
        {EnemySetup::GetKey(EnemyKind::Dog), SpawnerGroupKey::Enemy, SpawnerKey::ZombieDog},
        {EnemySetup::GetKey(EnemyKind::Mara), SpawnerGroupKey::Enemy, SpawnerKey::MaraEnemy},
        {EnemySetup::GetKey(EnemyKind::Biface), SpawnerGroupKey::Enemy, SpawnerKey::BifaceEnemy},
        {EnemySetup::GetKey(EnemyKind::Headgut), SpawnerGroupKey::Enemy, SpawnerKey::HeadgutEnemy},
        {EnemySetup::GetKey(EnemyKind::Predator), SpawnerGroupKey::Enemy, SpawnerKey::PredatorEnemy},
        {EnemySetup::GetKey(EnemyKind::GiantBoss), SpawnerGroupKey::Enemy, SpawnerKey::GiantBoss},
        {ScorpionBossSetup(1.0F, 0, ScorpionBossPosition::Fighting, 1).Key(), SpawnerGroupKey::Enemy,
         SpawnerKey::ScorpionBoss},
        {Props::PropSetup(SpawnerKey::PropBench, 1.0F, 0, 1, false).Key(), SpawnerGroupKey::KeyElement,
         SpawnerKey::PropBench},
        {Persons::PlayerSetup(1.0F, 0, false).Key(), SpawnerGroupKey::Player, SpawnerKey::Player},
    };
    for (const auto& row : rows) {
        // One failing row would otherwise be hard to tell from the rest, as all share one
        // assertion.
        SCOPED_TRACE(Platform::Text::EnumName(row.key));
        EXPECT_EQ(row.actual, ItemKey(row.group, row.key));
    }
}

TEST(ItemSetupsTest, UnsupportedKindsThrowNamingTheKind) {
    using namespace Traps;
    using namespace Persons::Enemies;
    // Each action just builds a setup and drops it, so the throw must come from construction.
    // ScorpionBoss is a real enemy kind, but EnemySetup refuses it; that boss has a setup type of
    // its own.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { TrapSetup(SimpleTrapKind::None, 1.0F, 0, PendulumKind::None); },
         "Trap kind not supported\ntrapKind: None\n"},
        {[] { UpDownTrapSetup(UpDownTrapKind::None, 1.0F, 0, PendulumKind::None); },
         "UpDownTrap kind not supported\nupDownTrapKind: None\n"},
        {[] { DownTrapSetup(DownTrapKind::None, 1.0F, 0, PendulumKind::None); },
         "DownTrap kind not supported\ndownTrapKind: None\n"},
        {[] { KeyElements::KeyElementSetup(KeyElements::KeyElementKind::None, 1.0F, 0); },
         "Key element kind not supported\nkeyElementKind: None\n"},
        {[] { CheckPoints::CheckPointSetup(CheckPoints::CheckPointKind::None, 1.0F, 0); },
         "Check point kind not supported\ncheckPointKind: None\n"},
        {[] { Persons::Npcs::NpcSetup(Persons::Npcs::NpcKind::None, 1.0F, 0, false, 1); },
         "Unknown npc kind\nnpcKind: None\n"},
        {[] { EnemySetup(EnemyKind::ScorpionBoss, 1.0F, 0, false, 1, PendulumKind::None); },
         "Unknown enemy kind\nenemyKind: ScorpionBoss\n"},
        {[] { EnemySetup(EnemyKind::None, 1.0F, 0, false, 1, PendulumKind::None); },
         "Unknown enemy kind\nenemyKind: None\n"},
    };
    for (const auto& [action, text] : cases) {
        SCOPED_TRACE(text);
        try {
            action();
            // Reached only when the constructor returned; without it a missing throw would pass
            // unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const KavuException& error) {
            // The whole text is compared, down to the line break after the last data entry.
            EXPECT_EQ(std::string(error.what()), text);
        }
    }
}

TEST(ItemSetupsTest, ParametersCarryTheSetupsFixedBars) {
    // Key elements and props take no pendulum kind in their constructors, so Perfect2000 and
    // Perfect1500 come from the setups themselves, whereas a chasm passes on the kind it was
    // given.
    EXPECT_EQ(KeyElements::KeyElementSetup(KeyElements::KeyElementKind::Hydrant, 1.0F, 2)
                  .GetPathItemParameters(5.0F)
                  .PendulumKind(),
              PendulumKind::Perfect2000);
    const auto prop = Props::PropSetup(SpawnerKey::PropTrash, 1.0F, 2, 3, true).GetPathItemParameters(5.0F);
    EXPECT_EQ(prop.PendulumKind(), PendulumKind::Perfect1500);
    EXPECT_TRUE(prop.HasKey());
    EXPECT_EQ(prop.GroundLevel(), 2);
    // The boss's constructor takes neither direction nor pendulum kind, so the setup supplies both
    // itself; position and id are passed through.
    const auto boss = Persons::Enemies::ScorpionBossSetup(1.0F, 0, Persons::Enemies::ScorpionBossPosition::Fighting, 4)
                          .GetPathItemParameters(7.0F);
    EXPECT_FALSE(boss.BackwardDirection());
    EXPECT_EQ(boss.PendulumKind(), PendulumKind::None);
    EXPECT_EQ(boss.Position(), Persons::Enemies::ScorpionBossPosition::Fighting);
    EXPECT_EQ(boss.Id(), 4);
    const Chasms::ChasmSetup chasm(1.0F, 0, PendulumKind::Bad40Normal80Perfect2000);
    EXPECT_FLOAT_EQ(chasm.Length(), 2.5F);
    EXPECT_EQ(chasm.GetPathItemParameters(3.0F).PendulumKind(), PendulumKind::Bad40Normal80Perfect2000);
}

TEST(ItemSetupsTest, TextShowsKeyGapAndLevel) {
    // The name shown is the spawner key, WallTrap, not the kind, Wall; then come the gap of 12.5
    // and the ground level 1.
    EXPECT_EQ(Traps::UpDownTrapSetup(Traps::UpDownTrapKind::Wall, 12.5F, 1, PendulumKind::None).ToString(),
              "WallTrap: 12.5 / 1");
}

// Hands each parameter record it is given to the test, and an empty item back.
class RecordingFactory : public Factories::ISpawnerPathItemFactory<Factories::Props::PropParameters> {
public:
    Platform::Async::Task<std::shared_ptr<PathItems::IItem<>>> CreateAsync(
        Factories::Props::PropParameters parameters) override {
        received.push_back(parameters);
        // Returns a completed task with a null item, so the test needs no scene objects and
        // CreateAsync can finish at once.
        return Platform::Async::FromResult(std::shared_ptr<PathItems::IItem<>>());
    }
    std::vector<Factories::Props::PropParameters> received;
};

class PropSpawnerScope : public Spawners::ISpawnerScope {
public:
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();

protected:
    std::shared_ptr<void> GetPathItemFactory(std::type_index parametersType) override {
        EXPECT_EQ(parametersType, std::type_index(typeid(Factories::Props::PropParameters)));
        // The pointer is converted to the interface before it becomes void. A cast back from void
        // is valid only to the type it was erased from, so erasing a RecordingFactory pointer
        // directly would give a caller expecting the interface no such guarantee.
        return std::static_pointer_cast<Factories::ISpawnerPathItemFactory<Factories::Props::PropParameters>>(factory);
    }
};

class ItemSetupsEngineTest : public Testing::EngineFixture {};

TEST_F(ItemSetupsEngineTest, CreateAsyncBuildsFreshParametersAtTheGivenDistance) {
    const auto scope = std::make_shared<PropSpawnerScope>();
    const Props::PropSetup setup(SpawnerKey::PropAd, 23.0F, 1, 5, true);
    EXPECT_TRUE(setup.CreateAsync(scope, 40.0F).IsCompletedSuccessfully());
    // Two calls with the same distance must hand over equal parameters, so the first call can't
    // have changed what the setup passes on. The item's distance is the 40 of the call, while the
    // setup keeps its gap of 23.
    EXPECT_TRUE(setup.CreateAsync(scope, 40.0F).IsCompletedSuccessfully());
    ASSERT_EQ(scope->factory->received.size(), 2U);
    EXPECT_EQ(scope->factory->received[0], scope->factory->received[1]);
    EXPECT_FLOAT_EQ(scope->factory->received[0].Distance(), 40.0F);
    EXPECT_FLOAT_EQ(setup.Gap(), 23.0F);
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup
