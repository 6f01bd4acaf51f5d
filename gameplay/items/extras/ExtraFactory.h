/*
 * Makes scenery items from their parameters for the spawning code, keeping just the shared
 * implementation factory between calls.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/extras/Extra.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Extras {

class ExtraFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<
                         Spawning::PathItems::Setup::Extras::ExtraParameters>,
                     public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>>;
    using Interfaces = Platform::DI::List<
        Spawning::PathItems::Factories::Common::IPathItemFactory<Spawning::PathItems::Setup::Extras::ExtraParameters>>;

    // Stores the pointer unchecked, so a null one would go unnoticed until the first Create.
    explicit ExtraFactory(std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory)
        : _pathItemImplFactory(std::move(pathItemImplFactory)) {}

    std::shared_ptr<Spawning::PathItems::IItem<Spawning::PathItems::Setup::Extras::ExtraParameters>> Create(
        Spawning::PathItems::Setup::Extras::ExtraParameters parameters) override {
        // Each call gives a new Extra. It receives the implementation factory by reference, while
        // this factory keeps its own share of the ownership.
        return std::make_shared<Extra>(parameters, *_pathItemImplFactory);
    }

private:
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::Extras
