#pragma once

#include "gameplay/items/check_points/padlocks/IUnlockable.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Presenters {

struct ICheckPointPresenter : public virtual IUnlockable {
    using Bases = Platform::DI::List<IUnlockable>;
};

// The registration under which the check point's scope hands its presenter to the item.
struct ICheckPointPresenterImpl : public virtual ICheckPointPresenter {
    using Bases = Platform::DI::List<ICheckPointPresenter>;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Presenters
