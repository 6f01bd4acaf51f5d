/*
 * Instantiates every listed animation template for the DogAnimatorState vocabulary.
 */
#include "animation/vocabularies/VocabularyTemplates.h"

namespace Kavu::Brask::Core::Animations {

KAVU_INSTANTIATE_TEMPLATES_FOR_VOCABULARY(DogAnimatorState)

}  // namespace Kavu::Brask::Core::Animations
