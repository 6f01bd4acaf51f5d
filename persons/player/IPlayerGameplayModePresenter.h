#pragma once

#include "persons/player/IPlayerRunner.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

// Puts the player's animator on the variant an encounter needs; each switch completes one frame later, once the
// animator has taken the variant's controller.
struct IPlayerGameplayModePresenter : public virtual IPlayerRunner {
    using Bases = Platform::DI::List<IPlayerRunner>;

    virtual Platform::Async::Task<> ApplyInjuredAnimationsAsync() = 0;
    virtual Platform::Async::Task<> ApplyBoFightingAnimationsAsync() = 0;
    virtual Platform::Async::Task<> TakeRoadSignAsync() = 0;
    virtual Platform::Async::Task<> ShowDeathEffectAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
