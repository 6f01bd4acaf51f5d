/*
 * Connects each episode kind to the config class that describes it and makes both the factory and
 * those classes known to injection. The map names the type for a kind, and the installer registers
 * the same types. The factory itself is a singleton, while the configs are transients.
 */
#include "app/episodes/configs/EpisodeConfigFactory.h"

#include "app/episodes/configs/EasyEpisodeConfig.h"
#include "app/episodes/configs/GiantEpisodeConfig.h"
#include "app/episodes/configs/HardEpisodeConfig.h"
#include "app/episodes/configs/ScorpionBoEpisodeConfig.h"
#include "app/episodes/configs/ScorpionEpisodeConfig.h"
#include "app/episodes/configs/ScorpionHydrantEpisodeConfig.h"
#include "app/episodes/configs/TutorialEpisodeConfig.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "core/di/registrars/IKavuTransientAsSelfRegistrar.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Configs = Application::Episodes::Configs;
using Configs::Base::EpisodeKind;
using Platform::DI::Impl;

// Holds types rather than ready configs, so building the map constructs no episode. Each kind
// appears once, as the map's key must be unique.
std::map<EpisodeKind, Impl> EpisodeConfigFactory::ImplementationsByKey() const {
    return {
        {EpisodeKind::Tutorial, Impl::Of<Configs::TutorialEpisodeConfig>()},
        {EpisodeKind::Easy, Impl::Of<Configs::EasyEpisodeConfig>()},
        {EpisodeKind::Hard, Impl::Of<Configs::HardEpisodeConfig>()},
        {EpisodeKind::Scorpion, Impl::Of<Configs::ScorpionEpisodeConfig>()},
        {EpisodeKind::ScorpionHydrant, Impl::Of<Configs::ScorpionHydrantEpisodeConfig>()},
        {EpisodeKind::ScorpionBo, Impl::Of<Configs::ScorpionBoEpisodeConfig>()},
        {EpisodeKind::Giant, Impl::Of<Configs::GiantEpisodeConfig>()},
    };
}

void EpisodeConfigFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<EpisodeConfigFactory>();
}

// Must name the same seven classes as ImplementationsByKey: a new episode kind needs an entry in
// the map and a registration here. Each call returns something to register on, which is what lets
// the list be chained.
void EpisodeConfigFactoryInstaller::RegisterTransientsAsSelf(
    Core::DI::Registrars::IKavuTransientAsSelfRegistrar& registrar) {
    registrar.RegisterTransientAsSelf<Configs::TutorialEpisodeConfig>()
        .RegisterTransientAsSelf<Configs::EasyEpisodeConfig>()
        .RegisterTransientAsSelf<Configs::HardEpisodeConfig>()
        .RegisterTransientAsSelf<Configs::ScorpionEpisodeConfig>()
        .RegisterTransientAsSelf<Configs::ScorpionHydrantEpisodeConfig>()
        .RegisterTransientAsSelf<Configs::ScorpionBoEpisodeConfig>()
        .RegisterTransientAsSelf<Configs::GiantEpisodeConfig>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
