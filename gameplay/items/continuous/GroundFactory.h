/*
 * Makes ground items from their parameters for the spawning code. The factory holds one stretching
 * controller and gives it to each Ground it creates, so the length set last applies to the object
 * behind that controller, whichever item set it.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/continuous/Ground.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Continuous {

class GroundFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<
                          Spawning::PathItems::Factories::Grounds::GroundParameters>,
                      public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>,
                                      std::shared_ptr<IContinuousPathItemController>>;
    using Interfaces = Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<
        Spawning::PathItems::Factories::Grounds::GroundParameters>>;

    // The parameters stand in the order of the Inject list above; keep the two in step.
    GroundFactory(std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory,
                  std::shared_ptr<IContinuousPathItemController> continuousPathItemController)
        : _pathItemImplFactory(std::move(pathItemImplFactory)),
          _continuousPathItemController(std::move(continuousPathItemController)) {}

    std::shared_ptr<Spawning::PathItems::IItem<Spawning::PathItems::Factories::Grounds::GroundParameters>> Create(
        Spawning::PathItems::Factories::Grounds::GroundParameters parameters) override {
        // Creating the item already stretches the ground, because Ground sets its length in its
        // constructor. Both pointers must be set: the first is dereferenced here, the second
        // during that construction.
        return std::make_shared<Ground>(parameters, *_pathItemImplFactory, _continuousPathItemController);
    }

private:
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
    std::shared_ptr<IContinuousPathItemController> _continuousPathItemController;
};

}  // namespace Kavu::Brask::Gameplay::Items::Continuous
