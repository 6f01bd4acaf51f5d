/*
 * Builds chasm items from spawn parameters. The container supplies the three parts named in Inject
 * once, the factory keeps them, and each Create call joins them with that call's parameters into a
 * new Chasm. The caller gets it back as an IItem and needs no knowledge of the concrete type.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/traps/chasms/path_items/Chasm.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Chasms::PathItems {

// One per item scope: every Chasm it makes shares the scope's parts.
class ChasmFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<
                         Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                     public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>,
                                      std::shared_ptr<Application::Scores::IAwardImpl>,
                                      std::shared_ptr<Cameras::ITrapCameraPresenterImpl>>;
    using Interfaces = Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<
        Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>;

    // Takes the same types in the same order as the Inject list, so a new dependency has to be
    // added in both places.
    ChasmFactory(std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory,
                 std::shared_ptr<Application::Scores::IAwardImpl> awardImpl,
                 std::shared_ptr<Cameras::ITrapCameraPresenterImpl> trapCameraPresenter)
        : _pathItemImplFactory(std::move(pathItemImplFactory)),
          _awardImpl(std::move(awardImpl)),
          _trapCameraPresenter(std::move(trapCameraPresenter)) {}

    // Nothing is looked up or pooled: two calls with equal parameters give two separate chasms.
    std::shared_ptr<
        Spawning::PathItems::IItem<Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>
    Create(Spawning::PathItems::Factories::Interactables::InteractableItemParameters parameters) override {
        // The award and the presenter are passed as shared pointers, so they stay alive as long as
        // a chasm holds them. The impl factory goes in by reference and must not be null.
        return std::make_shared<Chasm>(parameters, *_pathItemImplFactory, _awardImpl, _trapCameraPresenter);
    }

private:
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
    std::shared_ptr<Application::Scores::IAwardImpl> _awardImpl;
    std::shared_ptr<Cameras::ITrapCameraPresenterImpl> _trapCameraPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Chasms::PathItems
