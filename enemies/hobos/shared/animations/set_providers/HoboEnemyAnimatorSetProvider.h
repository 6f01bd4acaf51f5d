/*
 * Gives shared code that works with any enemy's animator the hobo's own fighting attack set. It
 * keeps no data and decides nothing at run time.
 */
#pragma once

#include "animation/presenters/IAnimatorSetProvider.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::SetProviders {

// The set whose next attack a hobo's fight gap awaiter reads.
class HoboEnemyAnimatorSetProvider final
    : public virtual Core::Animations::Presenters::IAnimatorSetProvider<
          Generated::Enums::Animators::States::HoboAnimatorState>,
      public virtual Platform::Engine::Managed {
public:
    using State = Generated::Enums::Animators::States::HoboAnimatorState;
    using Interfaces = Platform::DI::List<Core::Animations::Presenters::IAnimatorSetProvider<State>>;

    // The same set that FightSet routes Attack to in HoboSetTransitions.h. If the two part, the
    // attack asked about here is no longer the one that route leads to.
    State GetAttackFightingSet() override { return State::AttackFightSet; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::SetProviders
