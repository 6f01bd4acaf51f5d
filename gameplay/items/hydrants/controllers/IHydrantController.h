/*
 * Adds the water's switch to the break presenter's contract, so that one object answers for both;
 * Bases names the inherited interface for the container.
 */
#pragma once

#include "gameplay/items/hydrants/presenters/IHydrantBreakAnimationPresenter.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::Controllers {

struct IHydrantController : public virtual Presenters::IHydrantBreakAnimationPresenter {
    using Bases = Platform::DI::List<Presenters::IHydrantBreakAnimationPresenter>;

    virtual void TurnOnWater() = 0;
    virtual void TurnOffWater() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Controllers
