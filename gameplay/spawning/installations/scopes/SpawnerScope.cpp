/*
 * Checks what a spawner scope was given and serves its path-item factories by runtime type. A key
 * of None or an unset item template ends in a KavuException carrying the scene object's name.
 * RegisterInstallers hands the template to the installer that registers the factories
 * GetPathItemFactory later looks up.
 */
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"

#include <exception>

#include "core/utils/logs/KavuException.h"
#include "gameplay/spawning/installations/scopes/installers/SpawnerInstallerExtensions.h"
#include "platform/di/ContainerError.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes {

using Core::Utils::Logs::KavuException;
using Spawners::Keys::SpawnerKey;

SpawnerKey SpawnerScope::Key() const {
    return ValidKey(_key, SceneObject().Name());
}

SpawnerKey SpawnerScope::ValidKey(SpawnerKey key, const std::string& origin) {
    if (key == SpawnerKey::None) {
        throw KavuException("PathItemsSpawnerParametersKey is not set").SetData("Origin", origin);
    }
    return key;
}

void SpawnerScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    Scope::RegisterInstallers(registrar);
    // Checked while the installers are listed, so an unset template fails here and not at the
    // first item.
    if (!_pathItemScope) {
        throw KavuException("PathItemScope is not set").SetData("Origin", SceneObject().Name());
    }
    Installers::SpawnerInstallerExtensions::RegisterSpawnerInstaller(registrar, _pathItemScope);
}

std::shared_ptr<void> SpawnerScope::GetPathItemFactory(Platform::DI::TypeId factoryType,
                                                       std::type_index parametersType) {
    // The missing container throws inside the try, so callers see one exception type for both
    // failures.
    try {
        if (!Container()) {
            throw Platform::DI::ContainerError("The scope " + OriginText() + " has no container");
        }
        return Container()->ResolveObject(factoryType);
    } catch (const std::exception& exception) {
        const auto typeName = Platform::Text::TypeName(parametersType);
        // Reads _key directly: Key() would throw for None and replace this failure with its own.
        throw KavuException("IPathItemFactory<" + typeName + "> is not registered")
            .SetData("Origin", SceneObject().Name())
            .SetData("Key", _key)
            .SetData("Type", typeName)
            .SetData("Exception", exception.what());
    }
}

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes
