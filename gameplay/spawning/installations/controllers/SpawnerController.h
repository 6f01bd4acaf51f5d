#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/di/KavuComponent.h"
#include "gameplay/spawning/installations/controllers/ISpawnerController.h"
#include "platform/di/List.h"
#include "platform/scenes/Template.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes {
class SpawnerScope;
}

namespace Kavu::Brask::Gameplay::Spawning::Installations::Controllers {

// Sits beside a SpawnerScope. Its order is drawn once, at its wake; afterwards CreateNext cycles through it.
class SpawnerController : public Core::DI::Components::KavuComponent, public virtual ISpawnerController {
public:
    using Interfaces = Platform::DI::List<ISpawnerController>;

    // Set by content: the item scope templates this spawner varies its items over.
    std::vector<std::shared_ptr<const Platform::Scenes::Template>> _pathItemScopes;

    void OnWake() override;
    void OnDestroy() override;

    std::int32_t Count() const override;

protected:
    std::shared_ptr<Platform::Engine::SceneObject> CreateNextInstance() override;

private:
    std::deque<std::shared_ptr<const Platform::Scenes::Template>> _scopesQueue;
    std::shared_ptr<Scopes::SpawnerScope> _spawnerScope;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Controllers
