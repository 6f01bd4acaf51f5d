/*
 * Builds downhill items from spawn parameters. The container supplies the impl factory and the
 * score helper once, and each Create call joins them with that call's parameters into a new
 * Downhill, returned as an IItem.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/traps/downhills/path_items/Downhill.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Downhills::PathItems {

// One per item scope: every Downhill it makes shares the scope's parts.
class DownhillFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<
                            Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                        public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>,
                                      std::shared_ptr<Application::Scores::ICanShowScoreImpl>>;
    using Interfaces = Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<
        Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>;

    // Takes the same types in the same order as the Inject list; the two have to change together.
    DownhillFactory(std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory,
                    std::shared_ptr<Application::Scores::ICanShowScoreImpl> canShowScoreImpl)
        : _pathItemImplFactory(std::move(pathItemImplFactory)), _canShowScoreImpl(std::move(canShowScoreImpl)) {}

    // Each call gives a separate downhill, even for parameters seen before.
    std::shared_ptr<
        Spawning::PathItems::IItem<Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>
    Create(Spawning::PathItems::Factories::Interactables::InteractableItemParameters parameters) override {
        // The helper is passed as a shared pointer, so a downhill keeps it alive by itself. The
        // impl factory goes in by reference and must not be null.
        return std::make_shared<Downhill>(parameters, *_pathItemImplFactory, _canShowScoreImpl);
    }

private:
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
    std::shared_ptr<Application::Scores::ICanShowScoreImpl> _canShowScoreImpl;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Downhills::PathItems
