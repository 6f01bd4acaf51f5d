/*
 * Adds the episode-only installers on top of those inherited from GameplayBaseScope.
 */
#include "gameplay/scene/installations/GameplayScope.h"

#include "gameplay/cameras/installations/GameplayCameraInitializerInstaller.h"
#include "gameplay/scene/installations/GameplayAudioInstaller.h"
#include "gameplay/scene/installations/GameplayInstaller.h"
#include "timing/installations/CanvasUserInputInstaller.h"

namespace Kavu::Brask::Gameplay::Installations {

void GameplayScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // The base call throws if the spawners component is not set, and then none of the four
    // installers below is registered.
    GameplayBaseScope::RegisterInstallers(registrar);
    registrar.RegisterInstaller<Timings::Installations::CanvasUserInputInstaller>()
        .RegisterInstaller<GameplayInstaller>()
        .RegisterInstaller<Cameras::Installations::GameplayCameraInitializerInstaller>()
        .RegisterInstaller<GameplayAudioInstaller>();
}

}  // namespace Kavu::Brask::Gameplay::Installations
