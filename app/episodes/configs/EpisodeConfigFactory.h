#pragma once

#include <map>
#include <memory>

#include "app/episodes/configs/IEpisodeConfigFactory.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

class EpisodeConfigFactory
    : public Core::Factories::ByKey::ByKeyFactory<Application::Episodes::Configs::Base::EpisodeKind,
                                                  Application::Episodes::Configs::Base::IEpisodeConfig>,
      public virtual IEpisodeConfigFactory {
public:
    using Interfaces = Platform::DI::List<IEpisodeConfigFactory>;
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>>;
    using ByKeyFactory::ByKeyFactory;

    // Every config is a transient, so every Create gives a fresh one; None has no entry.
    std::map<Application::Episodes::Configs::Base::EpisodeKind, Platform::DI::Impl> ImplementationsByKey()
        const override;
};

// Registers the factory under its interfaces and the seven configs as transients by their own types.
class EpisodeConfigFactoryInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterTransientsAsSelf(Core::DI::Registrars::IKavuTransientAsSelfRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
