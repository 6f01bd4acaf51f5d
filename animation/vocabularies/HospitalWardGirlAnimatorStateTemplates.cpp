/*
 * Instantiates every listed animation template for the HospitalWardGirlAnimatorState vocabulary.
 */
#include "animation/vocabularies/VocabularyTemplates.h"

namespace Kavu::Brask::Core::Animations {

KAVU_INSTANTIATE_TEMPLATES_FOR_VOCABULARY(HospitalWardGirlAnimatorState)

}  // namespace Kavu::Brask::Core::Animations
