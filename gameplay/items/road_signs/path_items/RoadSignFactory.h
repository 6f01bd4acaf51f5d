/*
 * Builds road sign items from services that the container injects. The factory keeps those
 * services for its whole life and passes them to each new item, so items from one factory share a
 * presenter, an input subscriber and a tap zone presenter. It is registered under the generic item
 * factory interface for the sign's parameter type, so users need not know the concrete class.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/road_signs/path_items/RoadSignBo.h"
#include "gameplay/items/road_signs/presenters/IRoadSignPresenter.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Items::RoadSigns::PathItems {

// Inject lists the constructor's parameter types in the same order, so a change to one needs the
// same change to the other.
class RoadSignFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<RoadSignBo::Parameters>,
                        public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>,
                                      std::shared_ptr<Presenters::IRoadSignPresenter>,
                                      std::shared_ptr<Tutorials::Presenters::ITapZonePresenter>,
                                      std::shared_ptr<Timings::Input::IUserInputSubscriber>>;
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<RoadSignBo::Parameters>>;

    RoadSignFactory(std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory,
                    std::shared_ptr<Presenters::IRoadSignPresenter> roadSignPresenter,
                    std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter,
                    std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber)
        : _pathItemImplFactory(std::move(pathItemImplFactory)),
          _roadSignPresenter(std::move(roadSignPresenter)),
          _tapZonePresenter(std::move(tapZonePresenter)),
          _userInputSubscriber(std::move(userInputSubscriber)) {}

    // Makes a new item on each call and returns it as the item interface of its parameter type,
    // through which it can later be re-used with other parameters.
    std::shared_ptr<Spawning::PathItems::IItem<RoadSignBo::Parameters>> Create(
        RoadSignBo::Parameters parameters) override {
        // The item factory is dereferenced and must not be null. The shared pointers are copied,
        // not moved, because the next call needs them again. The item takes the input subscriber
        // before the tap zone presenter, the reverse of this factory's constructor.
        return std::make_shared<RoadSignBo>(parameters, *_pathItemImplFactory, _roadSignPresenter, _userInputSubscriber,
                                            _tapZonePresenter);
    }

private:
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
    // One presenter serves the items made here, so interacting with any of them hides the same
    // sign.
    std::shared_ptr<Presenters::IRoadSignPresenter> _roadSignPresenter;
    std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> _tapZonePresenter;
    std::shared_ptr<Timings::Input::IUserInputSubscriber> _userInputSubscriber;
};

}  // namespace Kavu::Brask::Gameplay::Items::RoadSigns::PathItems
