/*
 * Keeps a drawn state together with its roll as a small value without setters, usable in constant
 * expressions.
 */
#pragma once

#include <cstdint>

namespace Kavu::Brask::Core::Animations {

// One draw: the destination it chose and the roll that chose it.
template <class TAnimatorState>
class NextAnimationParameters {
public:
    constexpr NextAnimationParameters(TAnimatorState nextAnimation, std::int32_t nextAnimationSelectionRandomValue)
        : _nextAnimation(nextAnimation), _nextAnimationSelectionRandomValue(nextAnimationSelectionRandomValue) {}

    constexpr TAnimatorState NextAnimation() const { return _nextAnimation; }
    constexpr std::int32_t NextAnimationSelectionRandomValue() const { return _nextAnimationSelectionRandomValue; }

    // Equality needs both fields to match: the same state drawn with rolls 10 and 40 gives two
    // unequal values.
    friend constexpr bool operator==(const NextAnimationParameters&, const NextAnimationParameters&) = default;

private:
    TAnimatorState _nextAnimation;
    std::int32_t _nextAnimationSelectionRandomValue;
};

}  // namespace Kavu::Brask::Core::Animations
