// The table-row objects, instantiated once for each vocabulary that has rows.
#include "animation_tables/animators/transitions/groups/TableAnimationGroup.h"
#include "animation_tables/animators/transitions/thresholds/TableTransitionThresholds.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalWardGirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HospitalWardPlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"

namespace Kavu::Brask::Generated::Animators::Transitions {

// An explicit instantiation compiles every member of both class templates, even those nobody
// calls, so a broken override shows up here. The argument is the bare enum name, since the macro
// adds the namespace: DogAnimatorState yields TableTransitionThresholds and TableAnimationGroup
// over that enum. The macro ends in its own semicolon, so its uses carry none.
#define KAVU_TABLE_VOCABULARY_(Vocabulary)                                                      \
    template class Thresholds::TableTransitionThresholds<Enums::Animators::States::Vocabulary>; \
    template class Groups::TableAnimationGroup<Enums::Animators::States::Vocabulary>;

// Each vocabulary may stand here once, because a program may hold only one explicit instantiation
// definition of a specialization. The order of the lines has no effect.
KAVU_TABLE_VOCABULARY_(PlayerAnimatorState)
KAVU_TABLE_VOCABULARY_(HoboAnimatorState)
KAVU_TABLE_VOCABULARY_(ScorpionBossAnimatorState)
KAVU_TABLE_VOCABULARY_(GiantBossAnimatorState)
KAVU_TABLE_VOCABULARY_(DogAnimatorState)
KAVU_TABLE_VOCABULARY_(GirlAnimatorState)
KAVU_TABLE_VOCABULARY_(HospitalWardPlayerAnimatorState)
KAVU_TABLE_VOCABULARY_(HospitalWardGirlAnimatorState)

#undef KAVU_TABLE_VOCABULARY_

}  // namespace Kavu::Brask::Generated::Animators::Transitions
