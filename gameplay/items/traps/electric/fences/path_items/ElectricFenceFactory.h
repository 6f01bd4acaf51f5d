/*
 * Turns interactable-item parameters into ElectricFence objects for code that knows only the
 * generic item factory interface. Inject names the four parts the constructor takes, and
 * Interfaces names the type under which the factory is offered. The factory holds these parts for
 * its whole life, and Create passes the same ones to each fence. Two fences made here therefore
 * take their score from one award object and hand out one shock controller.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/traps/electric/fences/path_items/ElectricFence.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Fences::PathItems {

// One per item scope: every ElectricFence it makes shares the scope's parts.
class ElectricFenceFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<
                                 Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                             public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>,
                           std::shared_ptr<Application::Scores::IAwardImpl>,
                           std::shared_ptr<Cameras::ITrapCameraPresenterImpl>,
                           std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>>;
    using Interfaces = Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<
        Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>;

    // The parameters stand in the same order as the types in Inject, so a part added to one
    // belongs in the other as well.
    ElectricFenceFactory(std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory,
                         std::shared_ptr<Application::Scores::IAwardImpl> awardImpl,
                         std::shared_ptr<Cameras::ITrapCameraPresenterImpl> trapCameraPresenterImpl,
                         std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>
                             electricShockEffectController)
        : _pathItemImplFactory(std::move(pathItemImplFactory)),
          _awardImpl(std::move(awardImpl)),
          _trapCameraPresenterImpl(std::move(trapCameraPresenterImpl)),
          _electricShockEffectController(std::move(electricShockEffectController)) {}

    // Each call makes a new fence and keeps no reference to it, so the fence lives as long as the
    // callers hold it. They receive it as an IItem, not as an ElectricFence.
    std::shared_ptr<
        Spawning::PathItems::IItem<Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>
    Create(Spawning::PathItems::Factories::Interactables::InteractableItemParameters parameters) override {
        // The three shared pointers are copied and not moved, because the next call needs them
        // again. The item factory goes in as a plain reference, so it must be non-null here.
        return std::make_shared<ElectricFence>(parameters, *_pathItemImplFactory, _awardImpl, _trapCameraPresenterImpl,
                                               _electricShockEffectController);
    }

private:
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
    std::shared_ptr<Application::Scores::IAwardImpl> _awardImpl;
    std::shared_ptr<Cameras::ITrapCameraPresenterImpl> _trapCameraPresenterImpl;
    std::shared_ptr<Electric::Effects::Controllers::Shock::IElectricShockEffectController>
        _electricShockEffectController;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Fences::PathItems
