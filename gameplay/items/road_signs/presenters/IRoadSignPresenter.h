#pragma once

#include "persons/health/hits/IInteractable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Items::RoadSigns::Presenters {

struct IRoadSignPresenter : public virtual Persons::Hits::IInteractable {
    using Bases = Platform::DI::List<Persons::Hits::IInteractable>;

    // Raised once the sign has been pulled out and its object is gone.
    virtual Platform::Engine::EventView<> RoadSignHidden() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::Presenters
