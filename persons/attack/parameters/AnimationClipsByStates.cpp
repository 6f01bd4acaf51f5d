// The clip-table base, instantiated once for each vocabulary that has attack-clip tables.
#include "persons/attack/parameters/AnimationClipsByStates.h"

#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters {

// Explicitly instantiates the clip-table base for six animator state enums, so all its members are
// compiled here for each one, including those that no table happens to call. A state type that
// cannot serve as a map key or as exception data then fails at this spot. The template's bodies
// are in the header, so a table over another enum still compiles without a line here.
template class AnimationClipsByStates<Generated::Enums::Animators::States::PlayerAnimatorState>;
template class AnimationClipsByStates<Generated::Enums::Animators::States::HoboAnimatorState>;
template class AnimationClipsByStates<Generated::Enums::Animators::States::ScorpionBossAnimatorState>;
template class AnimationClipsByStates<Generated::Enums::Animators::States::GiantBossAnimatorState>;
template class AnimationClipsByStates<Generated::Enums::Animators::States::GirlAnimatorState>;
template class AnimationClipsByStates<Generated::Enums::Animators::States::DogAnimatorState>;

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters
