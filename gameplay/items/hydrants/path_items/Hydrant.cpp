#include "gameplay/items/hydrants/path_items/Hydrant.h"

#include <utility>

#include "persons/path_items/IPerson.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::PathItems {

std::shared_ptr<Hydrant> Hydrant::Create(const Parameters& parameters,
                                         Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                                         std::shared_ptr<Presenters::IHydrantPresenter> hydrantPresenter,
                                         std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
                                         std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter) {
    auto hydrant = std::make_shared<Hydrant>(parameters, pathItemImplFactory, std::move(hydrantPresenter),
                                             std::move(userInputSubscriber), std::move(tapZonePresenter));
    hydrant->_hydrantPresenter->Broken().Subscribe(Platform::Engine::BindWeak(hydrant.get(), &Hydrant::OnBroken));
    return hydrant;
}

Hydrant::Hydrant(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                 std::shared_ptr<Presenters::IHydrantPresenter> hydrantPresenter,
                 std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
                 std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter)
    : ForwardingDetectableItem(Items::ItemKind::Hydrant, parameters, pathItemImplFactory),
      _parameters(parameters),
      _hydrantPresenter(std::move(hydrantPresenter)),
      _userInputSubscriber(std::move(userInputSubscriber)),
      _tapZonePresenter(std::move(tapZonePresenter)) {}

bool Hydrant::IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>& person) const {
    if (person->BackwardDirection()) {
        return false;
    }
    switch (person->ItemKind()) {
        case Items::ItemKind::Player:
            return !_isDetectableForScorpionBoss;
        case Items::ItemKind::ScorpionBoss:
            return _isDetectableForScorpionBoss;
        default:
            return false;
    }
}

void Hydrant::OnBroken() {
    _breakCompletionSource.TrySetResult();
    _isDetectableForScorpionBoss = true;
}

Platform::Async::Task<> Hydrant::InteractAsync() {
    return _hydrantPresenter->InteractAsync();
}

Timings::Pendulum::PendulumKind Hydrant::PendulumKind() const {
    return _parameters.PendulumKind();
}

Platform::Async::Task<> Hydrant::ReUseAsync(Parameters parameters) {
    return MoveTo(parameters);
}

Platform::Async::Task<> Hydrant::AwaitBreakAsync() {
    return _breakCompletionSource.GetTask();
}

void Hydrant::TurnOffWater() {
    _hydrantPresenter->TurnOffWater();
}

void Hydrant::Show() {
    _tapZonePresenter->Show();
}

void Hydrant::WhilePerfect() {
    _tapZonePresenter->WhilePerfect();
}

void Hydrant::Hide() {
    _tapZonePresenter->Hide();
}

void Hydrant::SetBackwardDirection(bool backwardDirection) {
    _hydrantPresenter->SetBackwardDirection(backwardDirection);
}

void Hydrant::RegisterUserInputHandler(std::shared_ptr<Timings::Input::IUserInputHandler> userInputHandler) {
    _userInputSubscriber->RegisterUserInputHandler(std::move(userInputHandler));
}

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::PathItems
