/*
 * Declares the factory through which the spawning code gets a prop as a plain path item. The
 * container builds it from the types listed in Inject and offers it under the factory interface
 * alone, so callers do not depend on Prop. What it stores falls into two groups: a function asked
 * at each creation, and shared services that go unchanged into the new prop.
 */
#pragma once

#include <memory>

#include "app/episodes/managers/IEpisodeManager.h"
#include "app/scores/ICanShowScore.h"
#include "gameplay/items/props/controllers/IBreakable.h"
#include "gameplay/items/props/presenters/IPropPresenter.h"
#include "gameplay/items/rust_keys/controllers/IRustKeyController.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/props/PropParameters.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Props::PathItems {

class PropFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<
                        Spawning::PathItems::Factories::Props::PropParameters>,
                    public virtual Platform::Engine::Managed {
public:
    using Parameters = Spawning::PathItems::Factories::Props::PropParameters;
    using Inject = Platform::DI::Args<
        Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>,
        std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>, std::shared_ptr<Presenters::IPropPresenter>,
        std::shared_ptr<RustKeys::Controllers::IRustKeyController>,
        std::shared_ptr<Timings::Input::IUserInputSubscriber>,
        std::shared_ptr<Tutorials::Presenters::ITapZonePresenter>, std::shared_ptr<Controllers::IBreakableImpl>,
        std::shared_ptr<Application::Scores::ICanShowScoreImpl>>;
    using Interfaces = Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<Parameters>>;

    // Inject names the same types in the same order as these parameters; a parameter added,
    // removed or moved here has to change there too.
    PropFactory(Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFactory,
                std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory,
                std::shared_ptr<Presenters::IPropPresenter> propPresenter,
                std::shared_ptr<RustKeys::Controllers::IRustKeyController> rustKeyController,
                std::shared_ptr<Timings::Input::IUserInputSubscriber> userInputSubscriber,
                std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> tapZonePresenter,
                std::shared_ptr<Controllers::IBreakableImpl> breakableImpl,
                std::shared_ptr<Application::Scores::ICanShowScoreImpl> canShowScoreImpl);

    // Reads the current episode's manager, which answers as its keys provider.
    std::shared_ptr<Spawning::PathItems::IItem<Parameters>> Create(Parameters parameters) override;

private:
    // A function and not a manager, so that a factory built before an episode change still reaches
    // the manager current at Create.
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> _episodeManagerFactory;
    // Passed to the prop as a reference; this pointer keeps the object alive during the call.
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
    // The prop listens to its break event and has it play the key animation.
    std::shared_ptr<Presenters::IPropPresenter> _propPresenter;
    std::shared_ptr<RustKeys::Controllers::IRustKeyController> _rustKeyController;
    // Goes on, with the tap zone presenter, to the prop's TappedDetectableItem base.
    std::shared_ptr<Timings::Input::IUserInputSubscriber> _userInputSubscriber;
    std::shared_ptr<Tutorials::Presenters::ITapZonePresenter> _tapZonePresenter;
    // Answers the prop's PlaceToBreak and supplies its public Break event.
    std::shared_ptr<Controllers::IBreakableImpl> _breakableImpl;
    // Carries out the prop's ShowScoreAward.
    std::shared_ptr<Application::Scores::ICanShowScoreImpl> _canShowScoreImpl;
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::PathItems
