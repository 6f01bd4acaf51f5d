/*
 * Gives each of the listed state enumerations a named behaviour class by deriving an empty final
 * class from AnimatorBehavior closed over that enumeration. The enumeration is part of the base
 * type, so the bases are unrelated to each other and a hobo behaviour cannot be passed where the
 * player's is expected. Since the classes hold no code, a change to what they do belongs in the
 * template and reaches all of them.
 */
#pragma once

#include "animation/AnimatorBehavior.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalWardGirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalWardPlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Behaviors {

// The state behaviour of each vocabulary a character scope uses: the framework's behaviour, nothing added. A
// character's controller carries its own on every state, and its state provider binds exactly those.
class PlayerAnimatorBehavior final
    : public Core::Animations::AnimatorBehavior<Enums::Animators::States::PlayerAnimatorState> {};
class HoboAnimatorBehavior final
    : public Core::Animations::AnimatorBehavior<Enums::Animators::States::HoboAnimatorState> {};
class ScorpionBossAnimatorBehavior final
    : public Core::Animations::AnimatorBehavior<Enums::Animators::States::ScorpionBossAnimatorState> {};
class GiantBossAnimatorBehavior final
    : public Core::Animations::AnimatorBehavior<Enums::Animators::States::GiantBossAnimatorState> {};
// The base is the same specialisation that DogAnimatorStateTemplates.cpp instantiates explicitly.
class DogAnimatorBehavior final
    : public Core::Animations::AnimatorBehavior<Enums::Animators::States::DogAnimatorState> {};
class GirlAnimatorBehavior final
    : public Core::Animations::AnimatorBehavior<Enums::Animators::States::GirlAnimatorState> {};
// The ward player has a vocabulary of its own, so this class shares no base with
// PlayerAnimatorBehavior.
class HospitalWardPlayerAnimatorBehavior final
    : public Core::Animations::AnimatorBehavior<Enums::Animators::States::HospitalWardPlayerAnimatorState> {};
class HospitalWardGirlAnimatorBehavior final
    : public Core::Animations::AnimatorBehavior<Enums::Animators::States::HospitalWardGirlAnimatorState> {};

}  // namespace Kavu::Brask::Generated::Animators::Behaviors
