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

// Every state vocabulary, for the explicit instantiations of the templates over one: X(name) with the name of a
// type of Kavu::Brask::Generated::Enums::Animators::States.
#define KAVU_ANIMATOR_STATE_VOCABULARIES(X) \
    X(DogAnimatorState)                     \
    X(GiantBossAnimatorState)               \
    X(GirlAnimatorState)                    \
    X(HoboAnimatorState)                    \
    X(HospitalStreetGirlAnimatorState)      \
    X(HospitalWardGirlAnimatorState)        \
    X(HospitalWardPlayerAnimatorState)      \
    X(PlayerAnimatorState)                  \
    X(PlayerCheckPointAnimatorState)        \
    X(ScorpionBossAnimatorState)
