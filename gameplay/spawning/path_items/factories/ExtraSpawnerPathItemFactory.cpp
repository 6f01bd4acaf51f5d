/*
 * Makes extras from the spawner controller's templates, with a pool sized to the controller's
 * Count.
 */
#include "gameplay/spawning/path_items/factories/ExtraSpawnerPathItemFactory.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Extras {

// The base is initialised before the member, so Count is read while the parameter still holds the
// controller.
ExtraSpawnerPathItemFactory::ExtraSpawnerPathItemFactory(
    std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>> pathItemScopeFactory,
    std::shared_ptr<Installations::Controllers::ISpawnerController> spawnerController)
    : PooledSpawnerPathItemBaseFactory(spawnerController->Count(), std::move(pathItemScopeFactory)),
      _spawnerController(std::move(spawnerController)) {}

// Bypasses the injected scope factory, because the controller decides which template comes next.
std::shared_ptr<Items::Installations::IPathItemScope> ExtraSpawnerPathItemFactory::CreatePathItemScope() {
    return _spawnerController->CreateNext<Items::Installations::IPathItemScope>();
}

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Extras
