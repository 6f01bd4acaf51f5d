/*
 * Gives each character vocabulary its own concrete state provider type over one shared template.
 * The template fixes which four collaborators a provider needs and hands them to the framework's
 * base, which does the work. Each final class picks a vocabulary and inherits both the constructor
 * and the Inject list, so a change to the template reaches them all at once. No class here adds
 * state of its own.
 */
#pragma once

#include <memory>
#include <utility>

#include "animation/AnimatorStateProvider.h"
#include "animation/IAnimationGroupProvider.h"
#include "animation/IAnimatorParametersProvider.h"
#include "animation/IAnimatorSetTransitionProvider.h"
#include "animation/IKavuAnimatorStates.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalWardGirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalWardPlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Generated::Animators::StateProviders {

// What every character's state provider is: the framework's provider over the character's vocabulary, nothing
// added. The character's classes take the group provider third and the set router fourth, the base the other way
// round; the types differ, so a swap that went wrong would not compile.
template <class TAnimatorState>
class CharacterAnimatorStateProvider : public Core::Animations::AnimatorStateProvider<TAnimatorState> {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::IKavuAnimatorStates<TAnimatorState>>,
                           std::shared_ptr<Core::Animations::IAnimatorParametersProvider<TAnimatorState>>,
                           std::shared_ptr<Core::Animations::IAnimationGroupProvider<TAnimatorState>>,
                           std::shared_ptr<Core::Animations::IAnimatorSetTransitionProvider<TAnimatorState>>>;

    // The parameters keep the order of the Inject list, so the two have to change together. Each
    // pointer is taken by value and moved on, which hands its reference to the base without
    // another count; the parameters are empty afterwards and must not be read in a body added
    // here. Nothing at this point checks for null.
    CharacterAnimatorStateProvider(
        std::shared_ptr<Core::Animations::IKavuAnimatorStates<TAnimatorState>> animatorStates,
        std::shared_ptr<Core::Animations::IAnimatorParametersProvider<TAnimatorState>> animatorTransitionsProvider,
        std::shared_ptr<Core::Animations::IAnimationGroupProvider<TAnimatorState>> animationGroupProvider,
        std::shared_ptr<Core::Animations::IAnimatorSetTransitionProvider<TAnimatorState>>
            animatorSetTransitionsProvider)
        : Core::Animations::AnimatorStateProvider<TAnimatorState>(
              std::move(animatorStates), std::move(animatorTransitionsProvider),
              std::move(animatorSetTransitionsProvider), std::move(animationGroupProvider)) {}
};

// The eight providers that the characters' animator installers register, one per vocabulary a scope uses.
class PlayerAnimatorStateProvider final
    : public CharacterAnimatorStateProvider<Enums::Animators::States::PlayerAnimatorState> {
public:
    using CharacterAnimatorStateProvider::CharacterAnimatorStateProvider;
};

// The using line names the base without template arguments because the injected class name already
// stands for the HoboAnimatorState specialization.
class HoboAnimatorStateProvider final
    : public CharacterAnimatorStateProvider<Enums::Animators::States::HoboAnimatorState> {
public:
    using CharacterAnimatorStateProvider::CharacterAnimatorStateProvider;
};

// ScorpionBossAnimatorInstaller names this type as the second argument of its base, so a rename
// has to reach that header too.
class ScorpionBossAnimatorStateProvider final
    : public CharacterAnimatorStateProvider<Enums::Animators::States::ScorpionBossAnimatorState> {
public:
    using CharacterAnimatorStateProvider::CharacterAnimatorStateProvider;
};

// Its body matches the other providers, yet the type is unrelated to them: the bases are different
// specializations, so one character's provider cannot be passed where another's is expected.
class GiantBossAnimatorStateProvider final
    : public CharacterAnimatorStateProvider<Enums::Animators::States::GiantBossAnimatorState> {
public:
    using CharacterAnimatorStateProvider::CharacterAnimatorStateProvider;
};

// Inject comes down from the base as well, here resolved to the DogAnimatorState forms of the four
// interfaces.
class DogAnimatorStateProvider final
    : public CharacterAnimatorStateProvider<Enums::Animators::States::DogAnimatorState> {
public:
    using CharacterAnimatorStateProvider::CharacterAnimatorStateProvider;
};

// Covers the street girl's vocabulary only; the ward scenes use a separate enum and so a separate
// provider.
class GirlAnimatorStateProvider final
    : public CharacterAnimatorStateProvider<Enums::Animators::States::GirlAnimatorState> {
public:
    using CharacterAnimatorStateProvider::CharacterAnimatorStateProvider;
};

// Not interchangeable with PlayerAnimatorStateProvider, since the two vocabularies are different
// types.
class HospitalWardPlayerAnimatorStateProvider final
    : public CharacterAnimatorStateProvider<Enums::Animators::States::HospitalWardPlayerAnimatorState> {
public:
    using CharacterAnimatorStateProvider::CharacterAnimatorStateProvider;
};

// A further vocabulary takes the same shape: include its enum above, derive from the template and
// inherit the constructors.
class HospitalWardGirlAnimatorStateProvider final
    : public CharacterAnimatorStateProvider<Enums::Animators::States::HospitalWardGirlAnimatorState> {
public:
    using CharacterAnimatorStateProvider::CharacterAnimatorStateProvider;
};

}  // namespace Kavu::Brask::Generated::Animators::StateProviders
