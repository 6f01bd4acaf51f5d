/*
 * Fills a spawner scope's container with its controller, its path-item factories and the factory
 * that makes item scopes. SpawnerCustomInstaller binds the item scope template, and the
 * KavuFactory registered here is what the path-item factories ask for to get new scopes from it. A
 * setup's parameter type then selects one path-item factory through
 * ISpawnerScope::GetPathItemFactory.
 */
#pragma once

#include "core/di/installers/KavuCustomInstaller.h"
#include "core/factories/KavuFactory.h"
#include "gameplay/items/installations/IPathItemScope.h"
#include "gameplay/spawning/installations/controllers/SpawnerController.h"
#include "gameplay/spawning/installations/scopes/installers/SpawnerCustomInstaller.h"
#include "gameplay/spawning/path_items/factories/ExtraSpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/common/SpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
#include "gameplay/spawning/path_items/factories/grounds/GroundPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableSpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "gameplay/spawning/path_items/factories/props/PropSpawnerPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/scorpion_bosses/ScorpionBossParameters.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes::Installers {

// Every spawner scope offers every factory of the family; the setup's parameter type picks one. Singletons are
// made at their first resolution, so a spawner builds only the factories its setups use.
class SpawnerInstaller : public Core::DI::Installers::KavuCustomInstaller<SpawnerCustomInstaller> {
public:
    using KavuCustomInstaller::KavuCustomInstaller;

protected:
    // ExtraSpawnerPathItemFactory takes an ISpawnerController in its constructor and sizes its
    // pool from that controller's Count.
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Controllers::SpawnerController>();
    }

    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        using namespace PathItems::Factories;
        // A parameter type without an entry here makes GetPathItemFactory fail with "is not
        // registered". Keep one entry per parameter type: GroundPathItemFactory already serves
        // GroundParameters, so the plain factory is not listed for it. Singletons matter because
        // the factories hold state; a second instance would restart its scope count at 0, and a
        // second pool would allow more than three live interactables per spawner.
        registrar.RegisterSingleton<Common::SpawnerPathItemFactory<Common::ItemParameters>>()
            .RegisterSingleton<Extras::ExtraSpawnerPathItemFactory>()
            .RegisterSingleton<Interactables::InteractableSpawnerPathItemFactory>()
            .RegisterSingleton<Props::PropSpawnerPathItemFactory>()
            .RegisterSingleton<Common::SpawnerPathItemFactory<Persons::PersonParameters>>()
            .RegisterSingleton<Common::SpawnerPathItemFactory<Enemies::EnemyParameters>>()
            .RegisterSingleton<Common::SpawnerPathItemFactory<ScorpionBosses::ScorpionBossParameters>>()
            .RegisterSingleton<Grounds::GroundPathItemFactory>()
            .RegisterSingleton<Core::Factories::KavuFactory<Items::Installations::IPathItemScope>>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes::Installers
