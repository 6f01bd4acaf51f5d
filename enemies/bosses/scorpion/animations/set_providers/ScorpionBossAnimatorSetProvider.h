/*
 * Names the animator set in which the scorpion boss attacks during a fight, so that code written
 * for any state enum can ask for it without knowing the boss's members.
 */
#pragma once

#include "animation/presenters/IAnimatorSetProvider.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::SetProviders {

class ScorpionBossAnimatorSetProvider final : public virtual Core::Animations::Presenters::IAnimatorSetProvider<
                                                  Generated::Enums::Animators::States::ScorpionBossAnimatorState>,
                                              public virtual Platform::Engine::Managed {
public:
    using State = Generated::Enums::Animators::States::ScorpionBossAnimatorState;
    using Interfaces = Platform::DI::List<Core::Animations::Presenters::IAnimatorSetProvider<State>>;

    // The answer is constant and depends on no state. ScorpionBossAttackFightSetTransitions lists
    // the routes that lead out of this set.
    State GetAttackFightingSet() override { return State::AttackFightSet; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Animations::SetProviders
