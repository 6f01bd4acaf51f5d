#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "gameplay/spawning/path_items/factories/pooled/PooledSpawnerPathItemBaseFactory.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Interactables {

// Traps and key elements: at most three live items per spawner key; the fourth request moves the first.
class InteractableSpawnerPathItemFactory : public Pooled::PooledSpawnerPathItemBaseFactory<InteractableItemParameters> {
public:
    static constexpr std::int32_t PoolSize = 3;

    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>>>;

    explicit InteractableSpawnerPathItemFactory(
        std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>> pathItemScopeFactory)
        : PooledSpawnerPathItemBaseFactory(PoolSize, std::move(pathItemScopeFactory)) {}
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Interactables
