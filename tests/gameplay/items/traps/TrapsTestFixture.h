/*
 * Builds trap items for tests the way the game's own wiring does, and prepares objects that need
 * an electric shock. A call to MakeTrap goes from a named scope, shaped by an optional build
 * callback, to the item factory resolved from that scope, and ends with the item the factory
 * creates. AddShock is for build code whose object must carry a shock controller. It fills in the
 * least that controller accepts.
 */
#pragma once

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

namespace Items = Brask::Gameplay::Items;
namespace PathItems = Brask::Gameplay::Spawning::PathItems;
namespace Traps = Brask::Gameplay::Items::Traps;
using Items::ItemKind;
using PathItems::Factories::Common::IPathItemFactory;
using PathItems::Factories::Common::ItemParameters;
using PathItems::Factories::Interactables::InteractableItemParameters;
using Timings = Brask::Gameplay::Timings::Pendulum::PendulumKind;

// Makes traps through their scopes' own factories.
class TrapsTest : public TrapFixture {
protected:
    // An item of the scope's own factory, made for a setup at `distance` on the ground.
    template <class TScope>
    std::shared_ptr<PathItems::IItem<InteractableItemParameters>> MakeTrap(const std::string& name,
                                                                           Build build = nullptr,
                                                                           InteractableItemParameters parameters = {
                                                                               50.0f, 0, Timings::Bad1000}) {
        // The callback is taken by value and moved on, so a caller's lambda may give up what it
        // captured. The scope comes first because the factory is resolved from it.
        const auto scope = MakeItemScope<TScope>(name, std::move(build));
        // The extra template keyword is required because the scope's type depends on TScope;
        // without it the angle bracket would parse as less-than.
        return scope->template Resolve<IPathItemFactory<InteractableItemParameters>>()->Create(parameters);
    }

    static void AddShock(Platform::Engine::SceneObject& root) {
        AddSpeaker(root);
        const auto shock =
            root.AddComponent<Traps::Electric::Effects::Controllers::Shock::ElectricShockEffectController>();
        // The controller checks for the smoke object and the spark list when it wakes, so both
        // have to be in place by then.
        shock->_smokeSceneObject = root.CreateChild("Smoke");
        // This makes a list that is present but empty, which is not the same as no list: an empty
        // one passes the wake check and gives a show that ends at once.
        shock->_sparksSceneObjects.emplace();
    }
};

}  // namespace Kavu::Testing::Traps
