/*
 * Registers what is needed to build an episode and to run through it, mainly as factories. The
 * factories are shared singletons, while objects with a state of their own come from their Create
 * calls.
 */
#include "app/installations/EpisodeInstaller.h"

#include "app/episodes/built/BuiltEpisode.h"
#include "app/episodes/configs/builders/EnemyConstructor.h"
#include "app/episodes/configs/builders/EpisodeConstructorFactory.h"
#include "app/episodes/configs/builders/IEpisodeConstructor.h"
#include "app/episodes/configs/builders/TrapConstructor.h"
#include "app/episodes/navigators/SpawnerNavigator.h"
#include "app/keys/KeysIssuer.h"
#include "core/factories/KavuFactory.h"

namespace Kavu::Brask::Application::Installations {

void EpisodeInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // The navigator factory among these holds no state, so one instance can serve all episodes;
    // the remembered indexes live in each navigator it creates.
    registrar.RegisterSingleton<Core::Factories::KavuFactory<Episodes::Configs::Builders::IEpisodeConstructor>>()
        .RegisterSingleton<Episodes::Built::BuiltEpisodeFactory>()
        .RegisterSingleton<Episodes::Navigators::SpawnerItemSetupNavigatorFactory>()
        .RegisterSingleton<Episodes::Configs::Builders::EpisodeConstructorFactory>()
        .RegisterSingleton<Keys::KeysIssuerFactory>()
        .RegisterSingleton<Episodes::Configs::Builders::TrapConstructorFactory>()
        .RegisterSingleton<Episodes::Configs::Builders::EnemyConstructorFactory>();
}

}  // namespace Kavu::Brask::Application::Installations
