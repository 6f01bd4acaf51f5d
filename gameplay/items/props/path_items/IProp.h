#pragma once

#include "app/scores/ICanShowScore.h"
#include "gameplay/items/props/controllers/IBreakable.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "gameplay/spawning/path_items/factories/props/IHasKey.h"
#include "gameplay/spawning/path_items/factories/props/PropParameters.h"
#include "platform/di/List.h"
#include "timing/input/IUserInputContainer.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Props::PathItems {

// A breakable prop on the path, tapped on itself; it may hide a key.
struct IProp : public virtual Spawning::PathItems::IItem<Spawning::PathItems::Factories::Props::PropParameters>,
               public virtual Spawning::PathItems::Factories::Interactables::IHasPendulumKind,
               public virtual Timings::Input::IUserInputContainer,
               public virtual Tutorials::Presenters::ITutorialPresenter,
               public virtual Spawning::PathItems::Factories::Props::IHasKey,
               public virtual Controllers::IBreakable,
               public virtual Application::Scores::ICanShowScore {
    using Bases = Platform::DI::List<Spawning::PathItems::IItem<Spawning::PathItems::Factories::Props::PropParameters>,
                                     Spawning::PathItems::Factories::Interactables::IHasPendulumKind,
                                     Timings::Input::IUserInputContainer, Tutorials::Presenters::ITutorialPresenter,
                                     Spawning::PathItems::Factories::Props::IHasKey, Controllers::IBreakable,
                                     Application::Scores::ICanShowScore>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::PathItems
