// The attack templates, instantiated once for each person's vocabulary.
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "persons/attack/gaps/AttackGapAwaiter.h"
#include "persons/attack/gaps/AttackGapAwaiterFactory.h"
#include "persons/attack/gaps/AttackGapIntervalAwaiterFactoryInstaller.h"
#include "persons/attack/gaps/FightingAttackGapAwaiterFactory.h"
#include "persons/attack/gaps/NoVelocityAttackGapProvider.h"
#include "persons/attack/parameters/AttackAnimationParametersProvider.h"
#include "persons/attack/parameters/AttackInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack {

// Each line is an explicit instantiation definition: the compiler generates the class's ordinary
// members even where nothing calls them, so a vocabulary that does not fit a template fails to
// build here. A program may hold only one such definition for the same template and vocabulary, so
// these must not be repeated in another source file. The last line ends in a semicolon, which is
// why the uses below have none.
#define KAVU_INSTANTIATE_ATTACK_FOR_VOCABULARY_(Vocabulary)                                                        \
    template class Parameters::AttackAnimationParametersProvider<Generated::Enums::Animators::States::Vocabulary>; \
    template class Parameters::AttackInstaller<Generated::Enums::Animators::States::Vocabulary>;                   \
    template class Gaps::NoVelocityAttackGapProvider<Generated::Enums::Animators::States::Vocabulary>;             \
    template class Gaps::AttackGapAwaiter<Generated::Enums::Animators::States::Vocabulary>;                        \
    template class Gaps::AttackGapAwaiterFactory<Generated::Enums::Animators::States::Vocabulary>;                 \
    template class Gaps::FightingAttackGapAwaiterFactory<Generated::Enums::Animators::States::Vocabulary>;         \
    template class Gaps::AttackGapIntervalAwaiterFactoryInstaller<Generated::Enums::Animators::States::Vocabulary>;

// For PlayerAnimatorState this yields, among others, Gaps::AttackGapAwaiter over that enum; seven
// templates for six vocabularies make 42 classes. A new vocabulary needs its enum's header
// included above and one more line here.
KAVU_INSTANTIATE_ATTACK_FOR_VOCABULARY_(PlayerAnimatorState)
KAVU_INSTANTIATE_ATTACK_FOR_VOCABULARY_(HoboAnimatorState)
KAVU_INSTANTIATE_ATTACK_FOR_VOCABULARY_(DogAnimatorState)
KAVU_INSTANTIATE_ATTACK_FOR_VOCABULARY_(ScorpionBossAnimatorState)
KAVU_INSTANTIATE_ATTACK_FOR_VOCABULARY_(GiantBossAnimatorState)
KAVU_INSTANTIATE_ATTACK_FOR_VOCABULARY_(GirlAnimatorState)

#undef KAVU_INSTANTIATE_ATTACK_FOR_VOCABULARY_

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack
