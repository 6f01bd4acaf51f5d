/*
 * Joins the views other code can take of a road sign: path item, tutorial presenter, user input
 * container and holder of a pendulum kind, with access to the sign's presenter on top.
 */
#pragma once

#include <memory>

#include "gameplay/items/road_signs/presenters/IRoadSignPresenter.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "platform/di/List.h"
#include "timing/input/IUserInputContainer.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Items::RoadSigns::PathItems {

// Inheritance is virtual so that a class reaching the same interface by several paths holds it
// once. Bases repeats the inheritance list, and the two have to be changed together.
struct IRoadSignBo : public virtual Spawning::PathItems::IItem<>,
                     public virtual Tutorials::Presenters::ITutorialPresenter,
                     public virtual Timings::Input::IUserInputContainer,
                     public virtual Spawning::PathItems::Factories::Interactables::IHasPendulumKind {
    using Bases = Platform::DI::List<Spawning::PathItems::IItem<>, Tutorials::Presenters::ITutorialPresenter,
                                     Timings::Input::IUserInputContainer,
                                     Spawning::PathItems::Factories::Interactables::IHasPendulumKind>;

    // Gives access to the event that tells when the sign is hidden.
    virtual std::shared_ptr<Presenters::IRoadSignPresenter> RoadSignPresenter() const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::PathItems
