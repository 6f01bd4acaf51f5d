/*
 * Joins the three sides of a check point in one path item: placement comes from the forwarding
 * base, opening from the doors controller and unlocking from the padlocks presenter. The item
 * keeps no progress of its own, and neither call checks that the other has run, so the order of
 * unlocking and opening is up to the caller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "gameplay/items/ForwardingDetectableItem.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/check_points/doors/controllers/IDoorsController.h"
#include "gameplay/items/check_points/padlocks/presenters/ICheckPointPresenter.h"
#include "gameplay/items/check_points/path_items/ICheckPoint.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::PathItems {

class CheckPoint : public ForwardingDetectableItem, public virtual ICheckPoint {
public:
    using Parameters = Spawning::PathItems::Factories::Common::ItemParameters;

    // Takes the doors before the presenter, while the fields are declared, and so initialised, the
    // other way round. Neither pointer is checked here.
    CheckPoint(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
               std::shared_ptr<Doors::Controllers::IDoorsControllerImpl> doorsControllerImpl,
               std::shared_ptr<Padlocks::Presenters::ICheckPointPresenterImpl> checkPointPresenterImpl)
        : ForwardingDetectableItem(Items::ItemKind::CheckPoint, parameters, pathItemImplFactory),
          _checkPointPresenterImpl(std::move(checkPointPresenterImpl)),
          _doorsControllerImpl(std::move(doorsControllerImpl)) {}

    // A re-use just moves the item; doors and padlocks are not touched by it.
    Platform::Async::Task<> ReUseAsync(Parameters parameters) override { return MoveTo(parameters); }
    Platform::Async::Task<> OpenAsync(bool fast) override { return _doorsControllerImpl->OpenAsync(fast); }
    Platform::Async::Task<> UnlockAsync(std::int32_t count) override {
        return _checkPointPresenterImpl->UnlockAsync(count);
    }

private:
    std::shared_ptr<Padlocks::Presenters::ICheckPointPresenterImpl> _checkPointPresenterImpl;
    std::shared_ptr<Doors::Controllers::IDoorsControllerImpl> _doorsControllerImpl;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::PathItems
