/*
 * Joins a hydrant's place on the path to its presenter. Interaction, water and direction are
 * passed straight on to the presenter; the break comes back the other way, as the Broken signal,
 * which completes the break task and makes the hydrant a target of the scorpion boss.
 */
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
    // Goes through the member, since the parameter was moved from when the hydrant was made.
    hydrant->_hydrantPresenter->Broken().Subscribe(Platform::Engine::BindWeak(hydrant.get(), &Hydrant::OnBroken));
    return hydrant;
}

Hydrant::Hydrant(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                 std::shared_ptr<Presenters::IHydrantPresenter> hydrantPresenter,
                 std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
                 std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter)
    : TappedDetectableItem(Items::ItemKind::Hydrant, parameters, pathItemImplFactory, std::move(userInputSubscriber),
                           std::move(tapZonePresenter)),
      _parameters(parameters),
      _hydrantPresenter(std::move(hydrantPresenter)) {}

bool Hydrant::IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>& person) const {
    // Asked before the base's own test, so that a person moving backward is refused whatever the
    // base would say. The person must not be null.
    if (person->BackwardDirection()) {
        return false;
    }
    return TappedDetectableItem::IsDetectableFor(person);
}

void Hydrant::OnBroken() {
    _breakCompletionSource.TrySetResult();
    BecomeScorpionBossTarget();
}

// The task is the presenter's own. Its end is not tied to the break here: whoever needs the break
// itself waits on AwaitBreakAsync.
Platform::Async::Task<> Hydrant::InteractAsync() {
    return _hydrantPresenter->InteractAsync();
}

Timings::Pendulum::PendulumKind Hydrant::PendulumKind() const {
    return _parameters.PendulumKind();
}

// Moves the hydrant and nothing more: the completed break source is kept, which is why a broken
// hydrant is still broken at its new place.
Platform::Async::Task<> Hydrant::ReUseAsync(Parameters parameters) {
    return MoveTo(parameters);
}

Platform::Async::Task<> Hydrant::AwaitBreakAsync() {
    return _breakCompletionSource.GetTask();
}

void Hydrant::TurnOffWater() {
    _hydrantPresenter->TurnOffWater();
}

void Hydrant::SetBackwardDirection(bool backwardDirection) {
    _hydrantPresenter->SetBackwardDirection(backwardDirection);
}

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::PathItems
