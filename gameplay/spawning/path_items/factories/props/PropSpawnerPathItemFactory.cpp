/*
 * Makes the scope for a prop by asking the spawner controller in place of the injected scope
 * factory.
 */
#include "gameplay/spawning/path_items/factories/props/PropSpawnerPathItemFactory.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Props {

// The base constructor needs the scope factory, even though the override below does not use it.
PropSpawnerPathItemFactory::PropSpawnerPathItemFactory(
    std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>> pathItemScopeFactory,
    std::shared_ptr<Installations::Controllers::ISpawnerController> spawnerController)
    : SpawnerPathItemFactory(std::move(pathItemScopeFactory)), _spawnerController(std::move(spawnerController)) {}

std::shared_ptr<Items::Installations::IPathItemScope> PropSpawnerPathItemFactory::CreatePathItemScope() {
    // Moves the controller on to its next template, so an extra call would skip one.
    return _spawnerController->CreateNext<Items::Installations::IPathItemScope>();
}

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Props
