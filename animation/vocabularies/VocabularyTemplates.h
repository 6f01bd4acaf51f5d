/*
 * Turns the bare name of a state enumeration into explicit instantiation definitions of the
 * animation templates over it. A source file includes this header, opens the animation namespace
 * and invokes the last macro once; that macro expands two lists, first the data and provider
 * templates, then the handlers, installers and presenters. Including the header alone instantiates
 * nothing. A vocabulary may be expanded in only one source file of the program, because a second
 * explicit instantiation definition of the same class breaks the one-definition rule, which the
 * linker need not report.
 */
#pragma once

// The templates over a state vocabulary, instantiated in one file per vocabulary (their headers declare the
// instances extern): a vocabulary that one of them cannot serve fails in its own file, not in the character that
// first uses it, and the vocabularies compile side by side.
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
#include "animation/StateVocabularies.h"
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

// The argument is pasted behind Generated::Enums::Animators::States::, so it has to be the
// unqualified enumeration name: DogAnimatorState gives
// AnimatorBehavior<Generated::Enums::Animators::States::DogAnimatorState>. Generated is found by
// looking outward from Core::Animations to Kavu::Brask. An explicit instantiation compiles the
// ordinary member functions of the class even if nobody calls them, which is what exposes an
// unsuitable vocabulary here. A template whose header declares its instances extern needs a line
// in one of the two lists, or its non-inline members stay undefined at link time.
#define KAVU_INSTANTIATE_VOCABULARY_TEMPLATES_(Vocabulary)                                                    \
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

// Handlers, Overrides and Presenters are namespaces nested in the animation namespace, so these
// lines resolve only when the expansion stands inside it. Instantiating a class explicitly does
// not do the same for the members of its base classes, so a base template such as
// AnimationPresenterBase needs a line of its own. Lines are joined before comments are removed: a
// // comment inside the body would swallow the rest of the list, and a backslash must stay the
// last character of each continued line. The final line carries its own semicolon, so an
// invocation needs none.
#define KAVU_INSTANTIATE_VOCABULARY_FRAMEWORK_(Vocabulary)                                                        \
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

// In namespace Kavu::Brask::Core::Animations.
#define KAVU_INSTANTIATE_TEMPLATES_FOR_VOCABULARY(Vocabulary) \
    KAVU_INSTANTIATE_VOCABULARY_TEMPLATES_(Vocabulary)        \
    KAVU_INSTANTIATE_VOCABULARY_FRAMEWORK_(Vocabulary)
