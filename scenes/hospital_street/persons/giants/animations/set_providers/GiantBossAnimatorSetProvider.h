/*
 * Answers, for callers that know the giant only through the animator set provider interface, which
 * state set holds its attacks in a fight; it keeps no state, so a single instance can serve them
 * all.
 */
#pragma once

#include "animation/presenters/IAnimatorSetProvider.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::SetProviders {

class GiantBossAnimatorSetProvider final : public virtual Core::Animations::Presenters::IAnimatorSetProvider<
                                               Generated::Enums::Animators::States::GiantBossAnimatorState>,
                                           public virtual Platform::Engine::Managed {
public:
    using State = Generated::Enums::Animators::States::GiantBossAnimatorState;
    using Interfaces = Platform::DI::List<Core::Animations::Presenters::IAnimatorSetProvider<State>>;

    // This is the set that the Attack route of GiantBossFightSetTransitions enters, so a change to
    // one needs the same change to the other.
    State GetAttackFightingSet() override { return State::AttackFightSet; }
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::SetProviders
