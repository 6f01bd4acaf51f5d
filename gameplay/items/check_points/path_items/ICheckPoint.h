#pragma once

#include "gameplay/items/check_points/doors/controllers/IDoorsController.h"
#include "gameplay/items/check_points/padlocks/presenters/ICheckPointPresenter.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::PathItems {

// The gate at the end of an episode: its padlocks open with the keys brought, then its doors.
struct ICheckPoint : public virtual Spawning::PathItems::IItem<Spawning::PathItems::Factories::Common::ItemParameters>,
                     public virtual Doors::Controllers::IDoorsController,
                     public virtual Padlocks::Presenters::ICheckPointPresenter {
    using Bases = Platform::DI::List<Spawning::PathItems::IItem<Spawning::PathItems::Factories::Common::ItemParameters>,
                                     Doors::Controllers::IDoorsController, Padlocks::Presenters::ICheckPointPresenter>;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::PathItems
