// The presenter, handler, processor, installer and override templates, instantiated once per state vocabulary: a
// vocabulary that one of them cannot serve fails here, not in the character that first uses it.
#include "animation/AnimatorParametersInstaller.h"
#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RootMotionAnimatorInstaller.h"
#include "animation/StateVocabularies.h"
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

// Each line is an explicit instantiation definition, which compiles every non-template member of
// the class whether or not anything calls it; implicit use would leave an uncalled non-virtual
// member unchecked. Members inherited from a base are not covered by the derived class's line, so
// AnimatorStateHandler and RootMotionAnimatorStateHandler have lines of their own beside the
// handlers built on them. Vocabulary is substituted after Generated::Enums::Animators::States::,
// so it has to be a bare type name such as GirlAnimatorState. A program may hold only one such
// definition for a given template and vocabulary.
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
