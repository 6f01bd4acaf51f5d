// Every template over a state vocabulary, instantiated once per vocabulary: a vocabulary that one of them cannot
// serve fails here, not in the character that first uses it.
#include "animation/StateVocabularies.h"
#include "animation/AnimationGroup.h"
#include "animation/AnimationGroupProvider.h"
#include "animation/AnimationGroupTransitions.h"
#include "animation/AnimationGroupTransitionsProviderFactory.h"
#include "animation/AnimationSelector.h"
#include "animation/AnimationSelectorProvider.h"
#include "animation/AnimationStartParameters.h"
#include "animation/AnimatorBehavior.h"
#include "animation/AnimatorParametersInstaller.h"
#include "animation/AnimatorParametersProvider.h"
#include "animation/AnimatorSetTransitionInstaller.h"
#include "animation/AnimatorSetTransitionProvider.h"
#include "animation/AnimatorSetTransitions.h"
#include "animation/AnimatorStateAwaiter.h"
#include "animation/AnimatorStateProvider.h"
#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RandomValueToSelectAnimationProvider.h"
#include "animation/RandomValuesInstaller.h"
#include "animation/RootMotionAnimatorInstaller.h"
#include "animation/TransitionThresholds.h"
#include "animation/handlers/AnimatorStateAddonHandlerProcessor.h"
#include "animation/handlers/AnimatorStateHandler.h"
#include "animation/handlers/AnimatorStateHandlerProcessor.h"
#include "animation/handlers/FallAnimatorStateHandler.h"
#include "animation/handlers/NoRootMotionNoVelocityAnimatorStateHandler.h"
#include "animation/handlers/RootMotionAnimatorStateHandler.h"
#include "animation/handlers/TurnRootMotionAnimatorStateHandler.h"
#include "animation/overrides/AnimatorOverrideInstaller.h"
#include "animation/presenters/AnimationPresenter.h"
#include "animation/presenters/AnimationPresenterBase.h"

namespace Kavu::Brask::Core::Animations {

// Takes the bare name of a state enum and adds the namespace itself. An explicit instantiation
// compiles the ordinary member functions of a class, even those no one calls, which is what brings
// an unsuitable vocabulary to light. It does not do the same for the members of a base class, so a
// base template needs its own line, as AnimatorSetTransitions has. RowSetTransitions cannot be
// listed, because it also takes a table type. A new template needs its header included above and a
// line here, with a backslash on each line but the last.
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

// The list macro calls the macro it is given once for each vocabulary, so two vocabularies would
// give 34 instantiations here, 17 each. The lines bring their own semicolons, so none follows the
// call. It must stay inside this namespace, where the template names and the Generated prefix
// resolve. A program may hold only one explicit instantiation definition of a class for the same
// vocabulary, so do not repeat one in another source file. The second macro below works the same
// way for handlers, installers and presenters; its two animator installers also pull in the
// animator wrappers they register.
KAVU_ANIMATOR_STATE_VOCABULARIES(KAVU_INSTANTIATE_FOR_VOCABULARY_)

#define KAVU_INSTANTIATE_FRAMEWORK_FOR_VOCABULARY_(Vocabulary)                                                    \
    template class Handlers::AnimatorStateHandler<Generated::Enums::Animators::States::Vocabulary>;               \
    template class Handlers::RootMotionAnimatorStateHandler<Generated::Enums::Animators::States::Vocabulary>;     \
    template class Handlers::NoRootMotionNoVelocityAnimatorStateHandler<                                          \
        Generated::Enums::Animators::States::Vocabulary>;                                                         \
    template class Handlers::FallAnimatorStateHandler<Generated::Enums::Animators::States::Vocabulary>;           \
    template class Handlers::TurnRootMotionAnimatorStateHandler<Generated::Enums::Animators::States::Vocabulary>; \
    template class Handlers::AnimatorStateAddonHandlerProcessor<Generated::Enums::Animators::States::Vocabulary>; \
    template class Handlers::AnimatorStateHandlerProcessor<Generated::Enums::Animators::States::Vocabulary>;      \
    template class RootMotionAnimatorInstaller<Generated::Enums::Animators::States::Vocabulary>;                  \
    template class NoRootMotionAnimatorInstaller<Generated::Enums::Animators::States::Vocabulary>;                \
    template class AnimatorParametersInstaller<Generated::Enums::Animators::States::Vocabulary>;                  \
    template class Overrides::AnimatorOverrideInstaller<Generated::Enums::Animators::States::Vocabulary>;         \
    template class Presenters::AnimationPresenterBase<Generated::Enums::Animators::States::Vocabulary>;           \
    template class Presenters::AnimationPresenter<Generated::Enums::Animators::States::Vocabulary>;

KAVU_ANIMATOR_STATE_VOCABULARIES(KAVU_INSTANTIATE_FRAMEWORK_FOR_VOCABULARY_)

}  // namespace Kavu::Brask::Core::Animations
