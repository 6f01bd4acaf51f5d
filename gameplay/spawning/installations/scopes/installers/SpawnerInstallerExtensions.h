/*
 * Gives SpawnerScope a single call that lists SpawnerInstaller and passes it the item scope
 * template.
 */
#pragma once

#include <memory>

#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "gameplay/spawning/installations/scopes/installers/SpawnerInstaller.h"
#include "platform/scenes/Template.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes::Installers {

class SpawnerInstallerExtensions {
public:
    static void RegisterSpawnerInstaller(Core::DI::Registrars::IKavuInstallerRegistrar& registrar,
                                         const std::shared_ptr<const Platform::Scenes::Template>& pathItemScope) {
        // The capture refers to the caller's own pointer, not a copy. SpawnerScope passes its
        // member, which lives as long as the scope; a temporary would last only for this call.
        registrar.RegisterInstaller<SpawnerInstaller>([&pathItemScope](SpawnerInstaller& installer) {
            SpawnerCustomInstaller customInstaller(pathItemScope);
            installer.RegisterAndCommit(customInstaller);
        });
    }
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes::Installers
