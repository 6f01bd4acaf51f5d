#pragma once

#include <memory>
#include <utility>

#include "core/di/installers/ICustomInstaller.h"
#include "core/di/installers/IKavuInstaller.h"
#include "gameplay/items/installations/PathItemScope.h"
#include "platform/scenes/Template.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes::Installers {

// Each resolution of IPathItemScope in the spawner scope instantiates a new copy of the item scope template under
// the spawner scope's object.
class SpawnerCustomInstaller : public virtual Core::DI::Installers::ICustomInstaller {
public:
    explicit SpawnerCustomInstaller(std::shared_ptr<const Platform::Scenes::Template> pathItemScope)
        : _pathItemScope(std::move(pathItemScope)) {}

    void Register(Core::DI::Installers::IKavuInstaller& installer) override {
        installer.RegisterControllerInNewTemplate<Items::Installations::PathItemScope>(_pathItemScope);
    }

private:
    std::shared_ptr<const Platform::Scenes::Template> _pathItemScope;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes::Installers
