/*
 * Builds dead end items from spawn parameters. The impl factory is the only part injected, since
 * DeadEnd takes neither an award nor a camera presenter. Each Create call pairs it with the given
 * parameters and returns the new item as an IItem.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/traps/dead_ends/path_items/DeadEnd.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Traps::DeadEnds::PathItems {

class DeadEndFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<
                           Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                       public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>>;
    using Interfaces = Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<
        Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>;

    // Explicit, so that a bare impl factory pointer does not turn into a DeadEndFactory by
    // implicit conversion.
    explicit DeadEndFactory(std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory)
        : _pathItemImplFactory(std::move(pathItemImplFactory)) {}

    std::shared_ptr<
        Spawning::PathItems::IItem<Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>
    Create(Spawning::PathItems::Factories::Interactables::InteractableItemParameters parameters) override {
        // The impl factory is dereferenced here and so must not be null. The dead end gets a
        // reference to it and no share in its ownership.
        return std::make_shared<DeadEnd>(parameters, *_pathItemImplFactory);
    }

private:
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::DeadEnds::PathItems
