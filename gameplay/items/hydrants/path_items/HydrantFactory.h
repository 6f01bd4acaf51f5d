/*
 * Makes hydrant path items from their parameters. The container hands the constructor four shared
 * services, the factory keeps them, and Create passes them on to Hydrant::Create with the
 * parameters of the item wanted. The factory holds nothing else, so what differs between two calls
 * comes from the parameters alone.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/hydrants/path_items/Hydrant.h"
#include "gameplay/items/hydrants/presenters/IHydrantPresenter.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::PathItems {

class HydrantFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<Hydrant::Parameters>,
                       public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Presenters::IHydrantPresenter>,
                                      std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>,
                                      std::shared_ptr<Tutorials::Presenters::ITapZonePresenter>,
                                      std::shared_ptr<Timings::Input::IUserInputSubscriber>>;
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<Hydrant::Parameters>>;

    // The parameters stand in the order of Inject; change the two lists together.
    HydrantFactory(std::shared_ptr<Presenters::IHydrantPresenter> hydrantPresenter,
                   std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory,
                   std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter,
                   std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber)
        : _hydrantPresenter(std::move(hydrantPresenter)),
          _pathItemImplFactory(std::move(pathItemImplFactory)),
          _tapZonePresenter(std::move(tapZonePresenter)),
          _userInputSubscriber(std::move(userInputSubscriber)) {}

    // Two hydrants made by the same factory share one presenter, and with HydrantPresenter that
    // means one stored side and one Broken event.
    std::shared_ptr<Spawning::PathItems::IItem<Hydrant::Parameters>> Create(Hydrant::Parameters parameters) override {
        // The impl factory goes in by reference, so it must not be null here. The others go in as
        // shared pointers and stay held by this factory too. The input subscriber comes before the
        // tap zone presenter, the reverse of the constructor.
        return Hydrant::Create(parameters, *_pathItemImplFactory, _hydrantPresenter, _userInputSubscriber,
                               _tapZonePresenter);
    }

private:
    std::shared_ptr<Presenters::IHydrantPresenter> _hydrantPresenter;
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
    std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> _tapZonePresenter;
    std::shared_ptr<Timings::Input::IUserInputSubscriber> _userInputSubscriber;
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::PathItems
