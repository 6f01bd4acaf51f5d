#pragma once

#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalStreetGirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalWardGirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalWardPlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/PlayerCheckPointAnimatorState.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"

// Every state vocabulary, for the explicit instantiations of the templates over one: X(argument, name) with the
// name of a type of Kavu::Brask::Generated::Enums::Animators::States.
#define KAVU_ANIMATOR_STATE_VOCABULARIES(X, argument) \
    X(argument, DogAnimatorState)                     \
    X(argument, GiantBossAnimatorState)               \
    X(argument, GirlAnimatorState)                    \
    X(argument, HoboAnimatorState)                    \
    X(argument, HospitalStreetGirlAnimatorState)      \
    X(argument, HospitalWardGirlAnimatorState)        \
    X(argument, HospitalWardPlayerAnimatorState)      \
    X(argument, PlayerAnimatorState)                  \
    X(argument, PlayerCheckPointAnimatorState)        \
    X(argument, ScorpionBossAnimatorState)

#define KAVU_EXTERN_TEMPLATE_FOR_VOCABULARY_(Template, Vocabulary) \
    extern template class Template<::Kavu::Brask::Generated::Enums::Animators::States::Vocabulary>;

// Written after a template over a state vocabulary, in its own namespace: every vocabulary's instance of it is
// made once, in that vocabulary's file of animation/vocabularies/, and every other file uses that one instead of
// instantiating and optimising it again.
#define KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(Template) \
    KAVU_ANIMATOR_STATE_VOCABULARIES(KAVU_EXTERN_TEMPLATE_FOR_VOCABULARY_, Template)
