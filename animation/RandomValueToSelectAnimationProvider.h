/*
 * Supplies the rolls used to choose between animations, taken from the shared global random
 * source. The interface method passes straight to a static function, so a roll can also be had
 * without an instance.
 */
#pragma once

#include <cstdint>

#include "animation/IRandomValueToSelectAnimationProvider.h"
#include "animation/StateVocabularies.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/utils/GlobalRandom.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations {

template <class TAnimatorState>
class RandomValueToSelectAnimationProvider : public virtual IRandomValueToSelectAnimationProvider<TAnimatorState>,
                                             public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IRandomValueToSelectAnimationProvider<TAnimatorState>>;

    static constexpr std::int32_t MaxAnimatorIntParameterValue = 100;

    // The parameter does not matter: every draw is a whole number from 1 to 100.
    std::int32_t Get(Generated::Enums::Animators::Parameters::AnimatorParameter) override {
        return GetRandomValueToSelectAnimation();
    }

    static std::int32_t GetRandomValueToSelectAnimation() {
        // The draw itself gives 0 to 99; adding 1 moves it to 1 to 100, so 0 never comes up.
        return Utils::GlobalRandom::Next(MaxAnimatorIntParameterValue) + 1;
    }
};

// The matching explicit instantiations stand in StateVocabularies.cpp.
KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(RandomValueToSelectAnimationProvider)

}  // namespace Kavu::Brask::Core::Animations
