/*
 * Makes Wall objects from interactable-item parameters behind the generic item factory interface.
 * The container supplies an item factory and an award as listed in Inject. Both are kept for the
 * life of this factory and reused in each Create call.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/items/traps/walls/path_items/Wall.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Walls::PathItems {

// One per item scope: every Wall it makes shares the scope's parts.
class WallFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<
                        Spawning::PathItems::Factories::Interactables::InteractableItemParameters>,
                    public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Spawning::PathItems::IPathItemImplFactory>,
                                      std::shared_ptr<Application::Scores::IAwardImpl>>;
    using Interfaces = Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<
        Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>;

    WallFactory(std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory,
                std::shared_ptr<Application::Scores::IAwardImpl> awardImpl)
        : _pathItemImplFactory(std::move(pathItemImplFactory)), _awardImpl(std::move(awardImpl)) {}

    // The result is typed as IItem, so callers need not know Wall. Nothing is remembered between
    // calls: equal parameters passed twice give two separate walls.
    std::shared_ptr<
        Spawning::PathItems::IItem<Spawning::PathItems::Factories::Interactables::InteractableItemParameters>>
    Create(Spawning::PathItems::Factories::Interactables::InteractableItemParameters parameters) override {
        // The award is copied into the wall so that the factory still has it for the next one. The
        // item factory is dereferenced here and must be non-null.
        return std::make_shared<Wall>(parameters, *_pathItemImplFactory, _awardImpl);
    }

private:
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> _pathItemImplFactory;
    std::shared_ptr<Application::Scores::IAwardImpl> _awardImpl;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Walls::PathItems
