/*
 * Declares the path item of a road sign, which ties the tapped detection of its base class to the
 * sign's presenter. Other code reaches it through the interfaces it lists: as a detectable item,
 * as an interactable, as an item re-usable with new parameters and as the road sign view.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/items/TappedDetectableItem.h"
#include "gameplay/items/road_signs/path_items/IRoadSignBo.h"
#include "gameplay/items/road_signs/presenters/IRoadSignPresenter.h"
#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "persons/health/hits/IInteractable.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Items::RoadSigns::PathItems {

// A road sign on the path, for the player only; pulled out, it stays without its sign, re-used or not.
class RoadSignBo : public TappedDetectableItem,
                   public virtual Persons::Hits::IInteractableItem,
                   public virtual Spawning::PathItems::IItem<
                       Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                   public virtual IRoadSignBo,
                   public virtual Platform::Engine::Managed {
public:
    using Parameters = Spawning::PathItems::Factories::Interactables::InteractableItemParameters;
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::Custom::IDetectableItem, Persons::Hits::IInteractableItem,
                           Spawning::PathItems::IItem<Parameters>, IRoadSignBo>;

    // The item factory comes as a reference that this class passes to its base and does not store.
    // The shared pointers are taken by value so that they can be moved to their final owners.
    RoadSignBo(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
               std::shared_ptr<Presenters::IRoadSignPresenter> roadSignPresenter,
               std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
               std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter);

    // Calls the presenter without a check, so the item must be built with a non-null one.
    Platform::Async::Task<> InteractAsync() override;
    Timings::Pendulum::PendulumKind PendulumKind() const override;
    // Moves the sign at once.
    Platform::Async::Task<> ReUseAsync(Parameters parameters) override;
    // The caller becomes a further owner, so the presenter can outlive the item.
    std::shared_ptr<Presenters::IRoadSignPresenter> RoadSignPresenter() const override { return _roadSignPresenter; }

private:
    // Held by value, so the caller's parameters object may go away after construction.
    Parameters _parameters;
    // Set once in the constructor. The factory gives the same presenter to each item it creates.
    std::shared_ptr<Presenters::IRoadSignPresenter> _roadSignPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::PathItems
