/*
 * Registers the analytics loggers, the episode logger factory and the initializer as singletons.
 * EpisodeAnalyticsLogger is not in the list: each one belongs to a single episode kind, so it is
 * made through the factory when the kind is known.
 */
#include "app/analytics/installations/AnalyticsInstaller.h"

#include "app/analytics/ads/AdsAnalyticsLogger.h"
#include "app/analytics/episodes/EpisodeAnalyticsLogger.h"
#include "app/analytics/errors/ErrorAnalyticsLogger.h"
#include "app/analytics/pre_init/AnalyticsInitializer.h"

namespace Kavu::Brask::Application::Analytics::Installations {

void AnalyticsInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<Errors::ErrorAnalyticsLogger>()
        .RegisterSingleton<Ads::AdsAnalyticsLogger>()
        .RegisterSingleton<Episodes::EpisodeAnalyticsLoggerFactory>()
        .RegisterSingleton<PreInit::AnalyticsInitializer>();
}

}  // namespace Kavu::Brask::Application::Analytics::Installations
