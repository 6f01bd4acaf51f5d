/*
 * Checks how traps tie into their own scope: which camera target they aim at, which shock effect
 * they hand out, and what a re-use changes. Items come from real scopes under the shared scene
 * scope, and several can be alive in one test, so a trap that picked up another scope's part would
 * be noticed. Camera calls are read back from the engine's event log.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/items/traps/TrapsTestFixture.h"

namespace Kavu::Testing::Traps {
namespace {

TEST_F(TrapsTest, TrapCamerasAimAtTheScopesOwnTarget) {
    const auto fence = std::dynamic_pointer_cast<Traps::Electric::IElectricFence>(
        MakeTrap<Traps::Electric::Fences::Installations::ElectricFenceScope>("Fence",
                                                                             [](Platform::Engine::SceneObject& root) {
                                                                                 AddShock(root);
                                                                                 AddCameraTarget(root);
                                                                             }));
    ASSERT_NE(fence, nullptr);
    // Asks for the wall camera on purpose: the log must show the fence's own kind, so the
    // requested kind is not what reaches the presenter.
    Await(fence->SetCameraAsync(CameraKind::Wall));
    ExpectLogged({"camera",
                  "GameplayCameraPresenter",
                  "SetCameraAsync",
                  {{"kind", "ElectricFenceTrap"}, {"target", "Level/Gameplay/Fence/CameraTarget"}}});
    // The search covers everything under the scene scope, so it has to come before the chasm is
    // built, which brings a second camera target.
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
    // The call itself throws, before there is a task to await. This fence was built without a
    // camera target.
    EXPECT_THROW((void)broken->SetCameraAsync(CameraKind::BrokenElectricFence), Platform::Engine::NotImplementedError);
}

TEST_F(TrapsTest, FencesHandTheShockOfTheirOwnObject) {
    using Traps::Electric::Effects::Controllers::Shock::ElectricShockEffectController;
    // Both fences exist before either is checked, so each lookup has a wrong effect it could find.
    const auto whole = MakeItemScope<Traps::Electric::Fences::Installations::ElectricFenceScope>(
        "Whole", [](Platform::Engine::SceneObject& root) {
            AddShock(root);
            AddCameraTarget(root);
        });
    const auto broken =
        MakeItemScope<Traps::Electric::BrokenFences::Installations::BrokenElectricFenceScope>("Broken", AddShock);
    // The two scope types share a base, which lets one loop create an item from each through the
    // same factory interface.
    for (const auto& scope : std::vector<std::shared_ptr<Brask::Core::DI::LifetimeScopes::Scope>>{whole, broken}) {
        SCOPED_TRACE(scope->SceneObject().Name());
        const auto fence = std::dynamic_pointer_cast<Traps::Electric::IElectricFence>(
            scope->Resolve<IPathItemFactory<InteractableItemParameters>>()->Create({10.0f, 0, Timings::Bad1000}));
        ASSERT_NE(fence, nullptr);
        // Compares identity with the component on the scope's own object, so an equal effect from
        // the other fence does not pass.
        EXPECT_TRUE(Platform::Engine::SameObject(fence->ElectricShockEffectController(),
                                                 scope->SceneObject().FindComponent<ElectricShockEffectController>()));
    }
}

TEST_F(TrapsTest, AReUsedTrapMovesAndTakesTheNewSetupsBarKind) {
    // Starts at distance 50 on level 0 with one bar kind; the re-use below changes all three
    // values.
    const auto wall = std::dynamic_pointer_cast<Traps::Walls::PathItems::IWall>(
        MakeTrap<Traps::Walls::Installations::WallScope>("Wall", nullptr, {50.0f, 0, Timings::Bad1000}));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->PendulumKind(), Timings::Bad1000);
    // The same item is kept and awaited, then read again: distance 350, level 1 and the new bar
    // kind. A value left over from the first set-up fails here.
    Await(wall->ReUseAsync(InteractableItemParameters(350.0f, 1, Timings::Perfect2000)));
    EXPECT_FLOAT_EQ(wall->Distance(), 350.0f);
    EXPECT_EQ(wall->GroundLevel(), 1);
    EXPECT_EQ(wall->PendulumKind(), Timings::Perfect2000);
}

}  // namespace
}  // namespace Kavu::Testing::Traps
