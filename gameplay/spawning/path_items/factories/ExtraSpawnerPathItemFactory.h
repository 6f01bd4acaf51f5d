#pragma once

#include <memory>

#include "gameplay/spawning/installations/controllers/ISpawnerController.h"
#include "gameplay/spawning/path_items/factories/pooled/PooledSpawnerPathItemBaseFactory.h"
#include "gameplay/spawning/path_items/setup/extras/ExtraParameters.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Extras {

// One extra per template of the spawner controller, made in its shuffled order; afterwards the extras are moved
// forward in that same order.
class ExtraSpawnerPathItemFactory : public Pooled::PooledSpawnerPathItemBaseFactory<Setup::Extras::ExtraParameters> {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>>,
                           std::shared_ptr<Installations::Controllers::ISpawnerController>>;

    // The pool holds the controller's Count at this moment.
    ExtraSpawnerPathItemFactory(
        std::shared_ptr<Core::Factories::IKavuFactory<Items::Installations::IPathItemScope>> pathItemScopeFactory,
        std::shared_ptr<Installations::Controllers::ISpawnerController> spawnerController);

protected:
    std::shared_ptr<Items::Installations::IPathItemScope> CreatePathItemScope() override;

private:
    std::shared_ptr<Installations::Controllers::ISpawnerController> _spawnerController;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Extras
