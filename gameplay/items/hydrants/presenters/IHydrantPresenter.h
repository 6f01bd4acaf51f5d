/*
 * Lets a hydrant be interacted with, told its side and stopped from spouting, and reports its
 * break.
 */
#pragma once

#include "gameplay/items/hydrants/presenters/IHydrantBreakAnimationPresenter.h"
#include "persons/health/hits/IInteractable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::Presenters {

struct IHydrantPresenter : public virtual IHydrantBreakAnimationPresenter, public virtual Persons::Hits::IInteractable {
    using Bases = Platform::DI::List<IHydrantBreakAnimationPresenter, Persons::Hits::IInteractable>;

    // In HydrantPresenter this is raised after the animation and the water have been started, not
    // when they end.
    virtual Platform::Engine::EventView<> Broken() = 0;
    virtual void TurnOffWater() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Presenters
