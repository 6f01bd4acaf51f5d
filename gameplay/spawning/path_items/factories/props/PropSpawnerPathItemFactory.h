/*
 * Replaces one step of the common factory, the making of the scope, and inherits the rest.
 * PropParameters is the type under which a prop setup asks its spawner scope for a factory.
 */
#pragma once

#include <memory>

#include "gameplay/spawning/installations/controllers/ISpawnerController.h"
#include "gameplay/spawning/path_items/factories/common/SpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/props/PropParameters.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Props {

// Props are never re-used: each takes the spawner controller's next template, so successive props vary.
class PropSpawnerPathItemFactory : public Common::SpawnerPathItemFactory<PropParameters> {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>>,
                           std::shared_ptr<Installations::Controllers::ISpawnerController>>;

    PropSpawnerPathItemFactory(
        std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>> pathItemScopeFactory,
        std::shared_ptr<Installations::Controllers::ISpawnerController> spawnerController);

protected:
    // Takes no parameters, so the choice of template cannot depend on the prop's distance, level
    // or key.
    std::shared_ptr<Items::Installations::IPathItemScope> CreatePathItemScope() override;

private:
    // Keeps the place in the sequence of templates; this class has no counter of its own.
    std::shared_ptr<Installations::Controllers::ISpawnerController> _spawnerController;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Props
