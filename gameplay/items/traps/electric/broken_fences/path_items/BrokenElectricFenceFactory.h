/*
 * Builds broken electric fences from spawn parameters. The container supplies the impl factory,
 * the award and the shock controller once; each Create call joins them with that call's parameters
 * into a new fence, returned as an IItem.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/traps/electric/broken_fences/path_items/BrokenElectricFence.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::BrokenFences::PathItems {

// One per item scope: every BrokenElectricFence it makes shares the scope's parts.
class BrokenElectricFenceFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<
                                       Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                                   public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>,
                           std::shared_ptr<Application::Scores::IAwardImpl>,
                           std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>>;
    using Interfaces = Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<
        Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>;

    // Takes the same types in the same order as the Inject list, so a new dependency has to be
    // added in both places.
    BrokenElectricFenceFactory(std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory,
                               std::shared_ptr<Application::Scores::IAwardImpl> awardImpl,
                               std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>
                                   electricShockEffectController)
        : _pathItemImplFactory(std::move(pathItemImplFactory)),
          _awardImpl(std::move(awardImpl)),
          _electricShockEffectController(std::move(electricShockEffectController)) {}

    // The return type names only the item role. Code that wants the shock controller has to reach
    // the IElectricTrap or IElectricFence side of the object.
    std::shared_ptr<
        Spawning::PathItems::IItem<Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>
    Create(Spawning::PathItems::Factories::Interactables::InteractableItemParameters parameters) override {
        // Award and controller are passed as shared pointers, so a fence keeps both alive by
        // itself. The impl factory goes in by reference and must not be null.
        return std::make_shared<BrokenElectricFence>(parameters, *_pathItemImplFactory, _awardImpl,
                                                     _electricShockEffectController);
    }

private:
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
    std::shared_ptr<Application::Scores::IAwardImpl> _awardImpl;
    // One controller serves all fences made here, and it refuses a second show while its sound
    // still plays, so their shocks cannot overlap.
    std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>
        _electricShockEffectController;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::BrokenFences::PathItems
