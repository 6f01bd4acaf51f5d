#pragma once

#include "core/factories/by_key/IByKeyFactory.h"
#include "gameplay/scene/GameplayMode.h"
#include "platform/di/List.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActions.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// One kind of person's action set for each mode; a mode without an entry fails with "No implementation for key".
struct ITimingActionsFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<
          Gameplay::GameplayMode,
          Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::ITimingActions> {
    using Bases = Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<
        Gameplay::GameplayMode, Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::ITimingActions>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
