/*
 * Builds a prop and carries its break through to the collected key. Create wires the prop to its
 * presenter and shows it. From then on the break of a prop with a key comes back through the
 * presenter to OnBreak, which starts CollectKeyAsync. The place to break, the public break event
 * and the score award are passed on to the injected services, while the pendulum kind and the key
 * flag come from the creation parameters.
 */
#include "gameplay/items/props/path_items/Prop.h"

#include <utility>

#include "persons/path_items/IPerson.h"

namespace Kavu::Brask::Gameplay::Items::Props::PathItems {

std::shared_ptr<Prop> Prop::Create(const Parameters& parameters,
                                   Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
                                   std::shared_ptr<Application::Keys::IKeysProvider> keysProvider,
                                   std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter,
                                   std::shared_ptr<Controllers::IBreakableImpl> breakableImpl,
                                   std::shared_ptr<Application::Scores::ICanShowScoreImpl> canShowScoreImpl,
                                   std::shared_ptr<Presenters::IPropPresenter> propPresenter,
                                   std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber) {
    auto prop = std::make_shared<Prop>(
        parameters, pathItemImplFactory, std::move(keysProvider), std::move(tapZonePresenter), std::move(breakableImpl),
        std::move(canShowScoreImpl), std::move(propPresenter), std::move(userInputSubscriber));
    // Bound weakly because the prop owns the presenter: a handler that owned the prop would close
    // a cycle. It comes before Show, so that no break after the prop is shown can go unheard.
    prop->_propPresenter->Break().Subscribe(Platform::Engine::BindWeak(prop.get(), &Prop::OnBreak));
    prop->_propPresenter->Show(parameters.HasKey());
    return prop;
}

Prop::Prop(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
           std::shared_ptr<Application::Keys::IKeysProvider> keysProvider,
           std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter,
           std::shared_ptr<Controllers::IBreakableImpl> breakableImpl,
           std::shared_ptr<Application::Scores::ICanShowScoreImpl> canShowScoreImpl,
           std::shared_ptr<Presenters::IPropPresenter> propPresenter,
           std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber)
    : TappedDetectableItem(Items::ItemKind::Prop, parameters, pathItemImplFactory, std::move(userInputSubscriber),
                           std::move(tapZonePresenter)),
      _keysProvider(std::move(keysProvider)),
      _breakableImpl(std::move(breakableImpl)),
      _canShowScoreImpl(std::move(canShowScoreImpl)),
      _parameters(parameters),
      _propPresenter(std::move(propPresenter)) {}

// Only the distance and the ground level of the new parameters are used; _parameters stays as
// created, and HasKey and PendulumKind go on answering from it.
Platform::Async::Task<> Prop::ReUseAsync(Parameters parameters) {
    SetPosition(parameters.Distance(), parameters.GroundLevel());
    return Platform::Async::CompletedTask();
}

Timings::Pendulum::PendulumKind Prop::PendulumKind() const {
    return _parameters.PendulumKind();
}

bool Prop::HasKey() const {
    return _parameters.HasKey();
}

Controllers::PlaceToBreak Prop::PlaceToBreak() const {
    return _breakableImpl->PlaceToBreak();
}

// Not the event OnBreak listens to: this one belongs to _breakableImpl, the other to the
// presenter, which raises it only for a prop shown with a key.
Platform::Engine::EventView<> Prop::Break() {
    return _breakableImpl->Break();
}

void Prop::ShowScoreAward() {
    _canShowScoreImpl->ShowScoreAward();
}

void Prop::OnBreak() {
    // An event handler cannot await, so the collection is started here and runs on by itself.
    CollectKeyAsync().Forget();
}

Platform::Async::Task<> Prop::CollectKeyAsync() {
    co_await _propPresenter->StartKeyAnimationAsync();
    // Reached only when the animation has completed normally; if the awaited task throws, the key
    // is not counted.
    _keysProvider->Collect();
}

}  // namespace Kavu::Brask::Gameplay::Items::Props::PathItems
