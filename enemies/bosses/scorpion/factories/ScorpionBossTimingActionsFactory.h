#pragma once

#include <map>

#include "core/di/installers/KavuInstaller.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "gameplay/scene/GameplayMode.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActions.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The scorpion boss is only ever fought: a runner exchange asked of it fails with the missing key.
class ScorpionBossTimingActionsFactory
    : public Core::Factories::ByKey::ByKeyFactory<Gameplay::GameplayMode,
                                                  Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::
                                                      Scenarios::ITimingActions>,
      public virtual ITimingActionsFactory {
public:
    using Interfaces = Platform::DI::List<ITimingActionsFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Gameplay::GameplayMode, Platform::DI::Impl> ImplementationsByKey() const override;
};

// The factory under its interfaces and the boss's fighting actions once, by their own type.
class ScorpionBossTimingActionsFactoryInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterSingletonsAsSelf(Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
