/*
 * Lets callers ask for a player animator state by situation, so that the choice of the concrete
 * state stays with the implementation.
 */
#pragma once

#include "animation/presenters/IAnimatorSetProvider.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations {

// The player's sets by meaning.
struct IPlayerAnimatorSetProvider : public virtual Core::Animations::Presenters::IAnimatorSetProvider<
                                        Generated::Enums::Animators::States::PlayerAnimatorState> {
    using Bases = Platform::DI::List<
        Core::Animations::Presenters::IAnimatorSetProvider<Generated::Enums::Animators::States::PlayerAnimatorState>>;

    // PlayerAnimatorSetProvider answers true with RunSetRunLookBack and false with RunSetRun;
    // RunAsync cross-fades to the result.
    virtual Generated::Enums::Animators::States::PlayerAnimatorState GetRunSet(bool lookBack) = 0;
    virtual Generated::Enums::Animators::States::PlayerAnimatorState GetDodgeFightSet() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations
