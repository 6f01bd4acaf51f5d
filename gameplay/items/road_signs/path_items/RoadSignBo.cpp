#include "gameplay/items/road_signs/path_items/RoadSignBo.h"

#include <utility>

#include "persons/path_items/IPerson.h"

namespace Kavu::Brask::Gameplay::Items::RoadSigns::PathItems {

RoadSignBo::RoadSignBo(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                       std::shared_ptr<Presenters::IRoadSignPresenter> roadSignPresenter,
                       std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
                       std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter)
    : ForwardingDetectableItem(Items::ItemKind::RoadSign, parameters, pathItemImplFactory),
      _parameters(parameters),
      _userInputSubscriber(std::move(userInputSubscriber)),
      _tapZonePresenter(std::move(tapZonePresenter)),
      _roadSignPresenter(std::move(roadSignPresenter)) {}

bool RoadSignBo::IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>& person) const {
    switch (person->ItemKind()) {
        case Items::ItemKind::Player:
            return !_isDetectableForScorpionBoss;
        case Items::ItemKind::ScorpionBoss:
            return _isDetectableForScorpionBoss;
        default:
            return false;
    }
}

Platform::Async::Task<> RoadSignBo::InteractAsync() {
    return _roadSignPresenter->InteractAsync();
}

Timings::Pendulum::PendulumKind RoadSignBo::PendulumKind() const {
    return _parameters.PendulumKind();
}

Platform::Async::Task<> RoadSignBo::ReUseAsync(Parameters parameters) {
    SetPosition(parameters.Distance(), parameters.GroundLevel());
    return Platform::Async::CompletedTask();
}

void RoadSignBo::Show() {
    _tapZonePresenter->Show();
}

void RoadSignBo::WhilePerfect() {
    _tapZonePresenter->WhilePerfect();
}

void RoadSignBo::Hide() {
    _tapZonePresenter->Hide();
}

void RoadSignBo::RegisterUserInputHandler(std::shared_ptr<Timings::Input::IUserInputHandler> userInputHandler) {
    _userInputSubscriber->RegisterUserInputHandler(std::move(userInputHandler));
}

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::PathItems
