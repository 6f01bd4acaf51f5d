/*
 * Passes the spawner templates set in the scene on to the base gameplay installer, then adds the
 * camera installer.
 */
#include "gameplay/scene/installations/GameplayBaseScope.h"

#include "gameplay/cameras/installations/GameplayCameraInstaller.h"
#include "gameplay/scene/installations/GameplayInstallerExtensions.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Installations {

void GameplayBaseScope::OnDestroy() {
    // The component reference is released before the base scope tears down.
    _gameplaySpawnersController.reset();
    Scope::OnDestroy();
}

void GameplayBaseScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    Scope::RegisterInstallers(registrar);
    // Content may leave this field null, so it is checked before the dereference below; the error
    // names the scene object, which tells which scene to correct.
    if (!_gameplaySpawnersController) {
        throw Platform::Engine::MissingReferenceError("The spawners component of " + SceneObject().Name() +
                                                      " is not set");
    }
    GameplayInstallerExtensions::RegisterGameplayInstaller(registrar,
                                                           _gameplaySpawnersController->SpawnerGroupScopes());
    registrar.RegisterInstaller<Cameras::Installations::GameplayCameraInstaller>();
}

}  // namespace Kavu::Brask::Gameplay::Installations
