/*
 * Makes check point items for the spawning code out of parts injected once. Each Create call
 * builds a new CheckPoint around the same doors controller and presenter, so items from one
 * factory act on the same doors and padlocks.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/check_points/path_items/CheckPoint.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::PathItems {

class CheckPointFactory
    : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<CheckPoint::Parameters>,
      public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Padlocks::Presenters::ICheckPointPresenterImpl>,
                                      std::shared_ptr<Doors::Controllers::IDoorsControllerImpl>,
                                      std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>>;
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<CheckPoint::Parameters>>;

    // The parameters stand in the order of the Inject list above, so a change to one belongs with
    // a change to the other.
    CheckPointFactory(std::shared_ptr<Padlocks::Presenters::ICheckPointPresenterImpl> checkPointPresenterImpl,
                      std::shared_ptr<Doors::Controllers::IDoorsControllerImpl> doorsControllerImpl,
                      std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory)
        : _checkPointPresenterImpl(std::move(checkPointPresenterImpl)),
          _doorsControllerImpl(std::move(doorsControllerImpl)),
          _pathItemImplFactory(std::move(pathItemImplFactory)) {}

    std::shared_ptr<Spawning::PathItems::IItem<CheckPoint::Parameters>> Create(
        CheckPoint::Parameters parameters) override {
        // CheckPoint takes the doors first, unlike this factory's own constructor. The
        // implementation factory is passed by reference and dereferenced unchecked, so it must not
        // be null by the time an item is made.
        return std::make_shared<CheckPoint>(parameters, *_pathItemImplFactory, _doorsControllerImpl,
                                            _checkPointPresenterImpl);
    }

private:
    std::shared_ptr<Padlocks::Presenters::ICheckPointPresenterImpl> _checkPointPresenterImpl;
    std::shared_ptr<Doors::Controllers::IDoorsControllerImpl> _doorsControllerImpl;
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::PathItems
