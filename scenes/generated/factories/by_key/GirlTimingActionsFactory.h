#pragma once

#include <map>

#include "core/factories/by_key/ByKeyFactory.h"
#include "gameplay/scene/GameplayMode.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActions.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The girl's actions by mode, which throw at every call; no scope registers this table, since she takes part in no
// timed exchange.
class GirlTimingActionsFactory
    : public Core::Factories::ByKey::ByKeyFactory<
          Gameplay::GameplayMode,
          Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::ITimingActions>,
      public virtual ITimingActionsFactory {
public:
    using Interfaces = Platform::DI::List<ITimingActionsFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Gameplay::GameplayMode, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
