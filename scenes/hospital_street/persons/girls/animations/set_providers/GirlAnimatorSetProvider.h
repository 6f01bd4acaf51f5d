/*
 * Fills the animator set provider's place for the girl, so that code written against the interface
 * can be given her states although she has no attack set to offer.
 */
#pragma once

#include "animation/presenters/IAnimatorSetProvider.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Animations::SetProviders {

// The girl never fights: asking for her attack set throws the not-implemented error.
class GirlAnimatorSetProvider final : public virtual Core::Animations::Presenters::IAnimatorSetProvider<
                                          Generated::Enums::Animators::States::GirlAnimatorState>,
                                      public virtual Platform::Engine::Managed {
public:
    using State = Generated::Enums::Animators::States::GirlAnimatorState;
    using Interfaces = Platform::DI::List<Core::Animations::Presenters::IAnimatorSetProvider<State>>;

    // Throws before any State is returned, so code shared with fighting persons must not ask for
    // this set when it handles the girl.
    State GetAttackFightingSet() override { throw Platform::Engine::NotImplementedError(); }
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Animations::SetProviders
