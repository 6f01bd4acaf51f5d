// Every template over a state vocabulary, instantiated once per vocabulary: a vocabulary that one of them cannot
// serve fails here, not in the character that first uses it.
#include "animation/AnimationGroup.h"
#include "animation/AnimationGroupProvider.h"
#include "animation/AnimationGroupTransitions.h"
#include "animation/AnimationGroupTransitionsProviderFactory.h"
#include "animation/AnimationSelector.h"
#include "animation/AnimationSelectorProvider.h"
#include "animation/AnimationStartParameters.h"
#include "animation/AnimatorBehavior.h"
#include "animation/AnimatorParametersProvider.h"
#include "animation/AnimatorSetTransitionInstaller.h"
#include "animation/AnimatorSetTransitionProvider.h"
#include "animation/AnimatorSetTransitions.h"
#include "animation/AnimatorStateAwaiter.h"
#include "animation/AnimatorStateProvider.h"
#include "animation/RandomValueToSelectAnimationProvider.h"
#include "animation/RandomValuesInstaller.h"
#include "animation/TransitionThresholds.h"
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

namespace Kavu::Brask::Core::Animations {

#define KAVU_STATE_VOCABULARIES(X)                                                                         \
    X(DogAnimatorState)                                                                                    \
    X(GiantBossAnimatorState) X(GirlAnimatorState) X(HoboAnimatorState) X(HospitalStreetGirlAnimatorState) \
        X(HospitalWardGirlAnimatorState) X(HospitalWardPlayerAnimatorState) X(PlayerAnimatorState)         \
            X(PlayerCheckPointAnimatorState) X(ScorpionBossAnimatorState)

#define KAVU_INSTANTIATE_FOR_VOCABULARY_(Vocabulary)                                                          \
    template class AnimatorBehavior<Generated::Enums::Animators::States::Vocabulary>;                         \
    template class AnimatorStateProvider<Generated::Enums::Animators::States::Vocabulary>;                    \
    template class AnimatorStateAwaiter<Generated::Enums::Animators::States::Vocabulary>;                     \
    template class AnimatorSetTransitionProvider<Generated::Enums::Animators::States::Vocabulary>;            \
    template class AnimatorSetTransitions<Generated::Enums::Animators::States::Vocabulary>;                   \
    template class AnimatorSetTransitionInstaller<Generated::Enums::Animators::States::Vocabulary>;           \
    template class TransitionThresholds<Generated::Enums::Animators::States::Vocabulary>;                     \
    template class AnimationSelector<Generated::Enums::Animators::States::Vocabulary>;                        \
    template class AnimationSelectorProvider<Generated::Enums::Animators::States::Vocabulary>;                \
    template class AnimatorParametersProvider<Generated::Enums::Animators::States::Vocabulary>;               \
    template class RandomValueToSelectAnimationProvider<Generated::Enums::Animators::States::Vocabulary>;     \
    template class RandomValuesInstaller<Generated::Enums::Animators::States::Vocabulary>;                    \
    template class AnimationGroup<Generated::Enums::Animators::States::Vocabulary>;                           \
    template class AnimationGroupProvider<Generated::Enums::Animators::States::Vocabulary>;                   \
    template class AnimationGroupTransitions<Generated::Enums::Animators::States::Vocabulary>;                \
    template class AnimationGroupTransitionsProviderFactory<Generated::Enums::Animators::States::Vocabulary>; \
    template class AnimationStartParameters<Generated::Enums::Animators::States::Vocabulary>;

KAVU_STATE_VOCABULARIES(KAVU_INSTANTIATE_FOR_VOCABULARY_)

}  // namespace Kavu::Brask::Core::Animations
