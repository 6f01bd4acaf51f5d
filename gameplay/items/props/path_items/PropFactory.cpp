/*
 * Turns spawn parameters into a prop. The injected services are kept for the factory's whole life
 * and handed to every prop it makes, while the keys provider is looked up anew in each Create,
 * through the episode manager of that moment.
 */
#include "gameplay/items/props/path_items/PropFactory.h"

#include <utility>

#include "app/keys/IKeysProvider.h"
#include "gameplay/items/props/path_items/Prop.h"
#include "platform/engine/Errors.h"

namespace Kavu::Brask::Gameplay::Items::Props::PathItems {

PropFactory::PropFactory(Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFactory,
                         std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory,
                         std::shared_ptr<Presenters::IPropPresenter> propPresenter,
                         std::shared_ptr<RustKeys::Controllers::IRustKeyController> rustKeyController,
                         std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
                         std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter,
                         std::shared_ptr<Controllers::IBreakableImpl> breakableImpl,
                         std::shared_ptr<Application::Scores::ICanShowScoreImpl> canShowScoreImpl)
    : _episodeManagerFactory(std::move(episodeManagerFactory)),
      _pathItemImplFactory(std::move(pathItemImplFactory)),
      _propPresenter(std::move(propPresenter)),
      _rustKeyController(std::move(rustKeyController)),
      _userInputSubscriber(std::move(userInputSubscriber)),
      _tapZonePresenter(std::move(tapZonePresenter)),
      _breakableImpl(std::move(breakableImpl)),
      _canShowScoreImpl(std::move(canShowScoreImpl)) {}

// Two calls give two props that share one presenter, one breakable and one score service, so state
// kept in those is common to both.
std::shared_ptr<Spawning::PathItems::IItem<PropFactory::Parameters>> PropFactory::Create(Parameters parameters) {
    auto keysProvider = std::dynamic_pointer_cast<Application::Keys::IKeysProvider>(_episodeManagerFactory());
    // The cast gives null for a manager that does not implement IKeysProvider and for a null
    // manager alike; both end here, before any prop exists or anything is subscribed.
    if (!keysProvider) {
        throw Platform::Engine::InvalidCastError("The current episode manager is no keys provider");
    }
    // The members are copied, not moved, so the factory can create again; only the local keys
    // provider is given away.
    return Prop::Create(parameters, *_pathItemImplFactory, std::move(keysProvider), _tapZonePresenter, _breakableImpl,
                        _canShowScoreImpl, _propPresenter, _userInputSubscriber);
}

}  // namespace Kavu::Brask::Gameplay::Items::Props::PathItems
