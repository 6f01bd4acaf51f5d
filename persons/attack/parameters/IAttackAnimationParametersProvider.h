#pragma once

#include <memory>

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "persons/attack/parameters/IAttackParameters.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters {

// The attack records of a person scope: by clip (the hit events) or, generic over the character's vocabulary, by
// the attack state that plays the clip under the current controller variant (the attack gaps).
template <class TAnimatorState = void>
struct IAttackAnimationParametersProvider;

template <>
struct IAttackAnimationParametersProvider<void> {
    virtual ~IAttackAnimationParametersProvider() = default;

    virtual std::shared_ptr<IAttackParameters> GetAttackAnimationParameters(
        Generated::Enums::Animators::Clips::AttackAnimationClip attackAnimationClip) = 0;
};

template <class TAnimatorState>
struct IAttackAnimationParametersProvider {
    virtual ~IAttackAnimationParametersProvider() = default;

    virtual std::shared_ptr<IAttackParameters> GetAttackAnimationParameters(TAnimatorState state) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters
