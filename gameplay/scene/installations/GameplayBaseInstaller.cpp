#include "gameplay/scene/installations/GameplayBaseInstaller.h"

#include "core/di/instances/InstanceProvider.h"
#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/scene/GameplayModeProvider.h"
#include "gameplay/scene/game_over/GameOverScreenController.h"
#include "gameplay/scene/ui/fading/FadingScreenController.h"
#include "gameplay/spawning/providers/scopes/groups/SpawnerGroupScopeProvider.h"
#include "persons/player/IPlayer.h"
#include "persons/player/animations/PlayerAnimatorSetProvider.h"

namespace Kavu::Brask::Gameplay::Installations {

void GameplayBaseInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    registrar.RegisterController<GameOver::GameOverScreenController>()
        .RegisterController<UI::Fading::FadingScreenController>();
}

void GameplayBaseInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Items::Persons::Players::Animations::PlayerAnimatorSetProvider>()
        .RegisterSingleton<Spawning::Providers::Scopes::Groups::SpawnerGroupScopeProvider>()
        .RegisterSingleton<DistanceProvider>()
        .RegisterSingleton<GameplayModeProvider>();
}

void GameplayBaseInstaller::RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) {
    using Player = Items::Persons::Players::IPlayer;
    registrar.RegisterInstanceProvider<Player, Core::DI::Instances::InstanceProvider<Player>>().RegisterFunc<Player>();
}

}  // namespace Kavu::Brask::Gameplay::Installations
