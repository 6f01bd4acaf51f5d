/*
 * Builds the road sign on top of the tapped detectable item and splits its work in two: an
 * interaction goes to the presenter, a re-use goes to the base's position.
 */
#include "gameplay/items/road_signs/path_items/RoadSignBo.h"

#include <utility>

#include "persons/path_items/IPerson.h"

namespace Kavu::Brask::Gameplay::Items::RoadSigns::PathItems {

// The input subscriber and the tap zone presenter are moved on to the base, and this class keeps
// only the road sign presenter.
RoadSignBo::RoadSignBo(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                       std::shared_ptr<Presenters::IRoadSignPresenter> roadSignPresenter,
                       std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
                       std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter)
    : TappedDetectableItem(Items::ItemKind::RoadSign, parameters, pathItemImplFactory, std::move(userInputSubscriber),
                           std::move(tapZonePresenter)),
      _parameters(parameters),
      _roadSignPresenter(std::move(roadSignPresenter)) {}

Platform::Async::Task<> RoadSignBo::InteractAsync() {
    // Returns the presenter's own task, so the caller awaits exactly that work; the sign is hidden
    // and the event raised within this call.
    return _roadSignPresenter->InteractAsync();
}

Timings::Pendulum::PendulumKind RoadSignBo::PendulumKind() const {
    return _parameters.PendulumKind();
}

Platform::Async::Task<> RoadSignBo::ReUseAsync(Parameters parameters) {
    SetPosition(parameters.Distance(), parameters.GroundLevel());
    return Platform::Async::CompletedTask();
}

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::PathItems
