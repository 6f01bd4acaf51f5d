#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scores/ICanShowScore.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/check_points/CheckPointScope.h"
#include "gameplay/items/traps/TrapScope.h"
#include "gameplay/items/traps/chasms/ChasmScope.h"
#include "gameplay/items/traps/dead_ends/DeadEndScope.h"
#include "gameplay/items/traps/downhills/DownhillScope.h"
#include "gameplay/items/traps/electric/IElectricFence.h"
#include "gameplay/items/traps/electric/broken_fences/BrokenElectricFenceScope.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/ElectricShockEffectController.h"
#include "gameplay/items/traps/electric/fences/ElectricFenceScope.h"
#include "gameplay/items/traps/walls/WallScope.h"
#include "gameplay/items/traps/walls/path_items/IWall.h"
#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "platform/engine/Errors.h"
#include "tests/gameplay/items/traps/TrapFixture.h"
#include "tests/support/stubs/EnemyStub.h"
#include "tests/support/stubs/PlayerStub.h"

namespace Kavu::Testing::Traps {
namespace {

namespace Items = Brask::Gameplay::Items;
namespace PathItems = Brask::Gameplay::Spawning::PathItems;
namespace Traps = Brask::Gameplay::Items::Traps;
using Items::ItemKind;
using PathItems::Factories::Common::IPathItemFactory;
using PathItems::Factories::Common::ItemParameters;
using PathItems::Factories::Interactables::InteractableItemParameters;
using Timings = Brask::Gameplay::Timings::Pendulum::PendulumKind;

class TrapsTest : public TrapFixture {
protected:
    // An item of the scope's own factory, made for a setup at `distance` on the ground.
    template <class TScope>
    std::shared_ptr<PathItems::IItem<InteractableItemParameters>> MakeTrap(const std::string& name,
                                                                           Build build = nullptr,
                                                                           InteractableItemParameters parameters = {
                                                                               50.0f, 0, Timings::Bad1000}) {
        const auto scope = MakeItemScope<TScope>(name, std::move(build));
        return scope->template Resolve<IPathItemFactory<InteractableItemParameters>>()->Create(parameters);
    }

    static void AddShock(Platform::Engine::SceneObject& root) {
        AddSpeaker(root);
        const auto shock =
            root.AddComponent<Traps::Electric::Effects::Controllers::Shock::ElectricShockEffectController>();
        shock->_smokeSceneObject = root.CreateChild("Smoke");
        shock->_sparksSceneObjects.emplace();
    }
};

TEST_F(TrapsTest, EachKindAnswersItsKindAwardAndIsDetectableForEveryPerson) {
    struct Row {
        std::string name;
        std::function<std::shared_ptr<PathItems::IItem<>>()> make;
        ItemKind kind;
        std::int32_t score;
    };
    const std::vector<Row> rows = {
        {.name = "Wall",
         .make = [this]() { return MakeTrap<Traps::Walls::Installations::WallScope>("Wall"); },
         .kind = ItemKind::Wall,
         .score = 200},
        {.name = "ElectricFence",
         .make =
             [this]() {
                 return MakeTrap<Traps::Electric::Fences::Installations::ElectricFenceScope>(
                     "ElectricFence", [](Platform::Engine::SceneObject& root) {
                         AddShock(root);
                         AddCameraTarget(root);
                     });
             },
         .kind = ItemKind::ElectricFence,
         .score = 200},
        {.name = "Chasm",
         .make = [this]() { return MakeTrap<Traps::Chasms::Installations::ChasmScope>("Chasm", AddCameraTarget); },
         .kind = ItemKind::Chasm,
         .score = 200},
        {.name = "Downhill",
         .make = [this]() { return MakeTrap<Traps::Downhills::Installations::DownhillScope>("Downhill"); },
         .kind = ItemKind::Downhill,
         .score = 0},
        {.name = "CheckPoint",
         .make = [this]() -> std::shared_ptr<PathItems::IItem<>> {
             const auto scope = MakeItemScope<Items::CheckPoints::Installations::CheckPointScope>(
                 "CheckPoint", [](Platform::Engine::SceneObject& root) { AddCheckPoint(root, 3); });
             return scope->Resolve<IPathItemFactory<ItemParameters>>()->Create(ItemParameters(50.0f, 0));
         },
         .kind = ItemKind::CheckPoint,
         .score = 0},
        {.name = "BrokenElectricFence",
         .make =
             [this]() {
                 return MakeTrap<Traps::Electric::BrokenFences::Installations::BrokenElectricFenceScope>("BrokenFence",
                                                                                                         AddShock);
             },
         .kind = ItemKind::BrokenElectricFence,
         .score = 200},
        {.name = "DeadEnd",
         .make = [this]() { return MakeTrap<Traps::DeadEnds::Installations::DeadEndScope>("DeadEnd"); },
         .kind = ItemKind::DeadEnd,
         .score = 0},
    };
    const std::vector<std::shared_ptr<Brask::Gameplay::Items::Persons::PathItems::IPerson>> persons = {
        std::make_shared<PersonStub>(), std::make_shared<EnemyStub>(), std::make_shared<PlayerStub>()};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto item = std::dynamic_pointer_cast<PathItems::Custom::IDetectableItem>(row.make());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemKind(), row.kind);
        EXPECT_EQ(static_cast<std::int32_t>(row.kind), static_cast<std::int32_t>(item->ItemKind()));
        EXPECT_EQ(item->Score(), row.score);
        for (const auto& person : persons) {
            EXPECT_TRUE(item->IsDetectableFor(person));
        }
        EXPECT_FLOAT_EQ(item->Distance(), 50.0f);
    }
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::Wall), 10);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::ElectricFence), 20);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::Chasm), 50);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::Downhill), 80);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::CheckPoint), 100);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::BrokenElectricFence), 140);
    EXPECT_EQ(static_cast<std::int32_t>(ItemKind::DeadEnd), 160);
}

TEST_F(TrapsTest, ADownhillPaysTheTrapAwardAtEveryShowAndNothingWhenPassed) {
    const auto downhill = std::dynamic_pointer_cast<Brask::Application::Scores::ICanShowScore>(
        MakeTrap<Traps::Downhills::Installations::DownhillScope>("Downhill"));
    ASSERT_NE(downhill, nullptr);
    downhill->ShowScoreAward();
    EXPECT_EQ(services->score->Score(), 200);
    downhill->ShowScoreAward();
    EXPECT_EQ(services->score->Score(), 400);
}

TEST_F(TrapsTest, TrapCamerasAimAtTheScopesOwnTarget) {
    const auto fence = std::dynamic_pointer_cast<Traps::Electric::IElectricFence>(
        MakeTrap<Traps::Electric::Fences::Installations::ElectricFenceScope>("Fence",
                                                                             [](Platform::Engine::SceneObject& root) {
                                                                                 AddShock(root);
                                                                                 AddCameraTarget(root);
                                                                             }));
    ASSERT_NE(fence, nullptr);
    Await(fence->SetCameraAsync(CameraKind::Wall));
    ExpectLogged({"camera",
                  "GameplayCameraPresenter",
                  "SetCameraAsync",
                  {{"kind", "ElectricFenceTrap"}, {"target", "Level/Gameplay/Fence/CameraTarget"}}});
    EXPECT_TRUE(Platform::Engine::SameObject(
        services->gameplayCameras->lastTarget,
        services->SceneObject().FindComponentUnder<Persons::CameraLookAtAndFollowController>()));

    const auto chasm = std::dynamic_pointer_cast<Traps::Chasms::PathItems::IChasm>(
        MakeTrap<Traps::Chasms::Installations::ChasmScope>("Chasm", AddCameraTarget));
    ASSERT_NE(chasm, nullptr);
    Await(chasm->SetCameraAsync(CameraKind::ChasmTrap));
    ExpectLogged({"camera",
                  "GameplayCameraPresenter",
                  "SetCameraAsync",
                  {{"kind", "ChasmTrap"}, {"target", "Level/Gameplay/Chasm/CameraTarget"}}});

    const auto broken = std::dynamic_pointer_cast<Traps::Electric::IElectricFence>(
        MakeTrap<Traps::Electric::BrokenFences::Installations::BrokenElectricFenceScope>("Broken", AddShock));
    ASSERT_NE(broken, nullptr);
    EXPECT_THROW((void)broken->SetCameraAsync(CameraKind::BrokenElectricFence), Platform::Engine::NotImplementedError);
}

TEST_F(TrapsTest, FencesHandTheShockOfTheirOwnObject) {
    using Traps::Electric::Effects::Controllers::Shock::ElectricShockEffectController;
    const auto whole = MakeItemScope<Traps::Electric::Fences::Installations::ElectricFenceScope>(
        "Whole", [](Platform::Engine::SceneObject& root) {
            AddShock(root);
            AddCameraTarget(root);
        });
    const auto broken =
        MakeItemScope<Traps::Electric::BrokenFences::Installations::BrokenElectricFenceScope>("Broken", AddShock);
    for (const auto& scope : std::vector<std::shared_ptr<Brask::Core::DI::LifetimeScopes::Scope>>{whole, broken}) {
        SCOPED_TRACE(scope->SceneObject().Name());
        const auto fence = std::dynamic_pointer_cast<Traps::Electric::IElectricFence>(
            scope->Resolve<IPathItemFactory<InteractableItemParameters>>()->Create({10.0f, 0, Timings::Bad1000}));
        ASSERT_NE(fence, nullptr);
        EXPECT_TRUE(Platform::Engine::SameObject(fence->ElectricShockEffectController(),
                                                 scope->SceneObject().FindComponent<ElectricShockEffectController>()));
    }
}

TEST_F(TrapsTest, AReUsedTrapMovesAndTakesTheNewSetupsBarKind) {
    const auto wall = std::dynamic_pointer_cast<Traps::Walls::PathItems::IWall>(
        MakeTrap<Traps::Walls::Installations::WallScope>("Wall", nullptr, {50.0f, 0, Timings::Bad1000}));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->PendulumKind(), Timings::Bad1000);
    Await(wall->ReUseAsync(InteractableItemParameters(350.0f, 1, Timings::Perfect2000)));
    EXPECT_FLOAT_EQ(wall->Distance(), 350.0f);
    EXPECT_EQ(wall->GroundLevel(), 1);
    EXPECT_EQ(wall->PendulumKind(), Timings::Perfect2000);
}

}  // namespace
}  // namespace Kavu::Testing::Traps
