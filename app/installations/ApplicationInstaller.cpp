/*
 * Tells the container about the application-wide objects, sorted by how they are registered:
 * controllers, singletons and instance providers. Each method only adds to the registrar it is
 * given and builds nothing itself. Episode managers need two of the methods together, one for
 * their factory and one for access to the manager.
 */
#include "app/installations/ApplicationInstaller.h"

#include "app/ApplicationLauncher.h"
#include "app/ExceptionHandlerController.h"
#include "app/analytics/episodes/IEpisodeAnalyticsLogger.h"
#include "app/controllers/ApplicationController.h"
#include "app/episodes/managers/EpisodeManager.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/scenes/loaders/SceneLoader.h"
#include "app/scenes/providers/SceneNameProvider.h"
#include "app/ui/fatal_errors/FatalErrorScreenController.h"
#include "core/di/instances/InstanceProvider.h"
#include "core/utils/frame_rate/FrameRateProvider.h"

namespace Kavu::Brask::Application::Installations {

void ApplicationInstaller::RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) {
    registrar.RegisterController<Controllers::ApplicationController>()
        .RegisterController<ExceptionHandlerController>()
        .RegisterController<UI::FatalErrors::FatalErrorScreenController>();
}

// Only the factory of the episode manager is a singleton here, since a manager is made from a
// playthrough provider and a keys progress that are passed to Create.
void ApplicationInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Episodes::Managers::EpisodeManagerFactory>()
        .RegisterSingleton<Brask::Scenes::Providers::SceneNameProvider>()
        .RegisterSingleton<Core::Utils::FrameRate::FrameRateProvider>()
        .RegisterSingleton<ApplicationLauncher>()
        .RegisterSingleton<Brask::Scenes::Loaders::SceneLoader>();
}

void ApplicationInstaller::RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) {
    // Two registrations for the same interface, an instance provider and a func. Both name the
    // interface and not the concrete manager, so users of either depend on IEpisodeManager alone.
    registrar
        .RegisterInstanceProvider<Episodes::Managers::IEpisodeManager,
                                  Core::DI::Instances::InstanceProvider<Episodes::Managers::IEpisodeManager>>()
        .RegisterFunc<Episodes::Managers::IEpisodeManager>();
    // The analytics logger follows the same pattern as the episode manager above; keep the
    // interface the same in both calls of a chain.
    registrar
        .RegisterInstanceProvider<Analytics::Episodes::IEpisodeAnalyticsLogger,
                                  Core::DI::Instances::InstanceProvider<Analytics::Episodes::IEpisodeAnalyticsLogger>>()
        .RegisterFunc<Analytics::Episodes::IEpisodeAnalyticsLogger>();
}

}  // namespace Kavu::Brask::Application::Installations
