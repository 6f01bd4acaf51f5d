/*
 * Maps the player's situations to fixed animator states, with the look-back flag as the one input
 * that changes an answer.
 */
#pragma once

#include "animation/presenters/IAnimatorSetProvider.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "persons/player/animations/IPlayerAnimatorSetProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations {

// Holds no fields, so one instance can serve both interfaces and calls may come in any order.
class PlayerAnimatorSetProvider final : public virtual IPlayerAnimatorSetProvider,
                                        public virtual Platform::Engine::Managed {
public:
    using State = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Interfaces =
        Platform::DI::List<IPlayerAnimatorSetProvider, Core::Animations::Presenters::IAnimatorSetProvider<State>>;

    State GetRunSet(bool lookBack) override { return lookBack ? State::RunSetRunLookBack : State::RunSetRun; }
    State GetDodgeFightSet() override { return State::DodgeFightSet; }
    // This one belongs to the general set provider, so code that knows only that interface can ask
    // for the player's attack set.
    State GetAttackFightingSet() override { return State::AttackFightSet; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations
