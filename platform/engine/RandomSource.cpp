/*
 * Draws floats, integers, seeds and keys from one seeded generator, so an extra draw of one kind
 * shifts the later results of the others.
 */
#include "platform/engine/RandomSource.h"

#include <string>

#include "platform/engine/Errors.h"
#include "platform/text/NumberText.h"

namespace Kavu::Platform::Engine {

float RandomSource::Value() {
    // A queued value takes no generator step, so the seeded sequence afterwards continues as if
    // this call had not happened.
    if (!_queued.empty()) {
        const float value = _queued.front();
        _queued.pop_front();
        return value;
    }
    // 24 bits fill a float's mantissa exactly, so the largest value is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(_generator() >> 40) * 0x1p-24f;
}

std::int32_t RandomSource::Int(std::int32_t n) {
    if (n <= 0) {
        throw OutOfRangeError("Random::Int needs a bound greater than zero, got " + std::to_string(n));
    }
    return static_cast<std::int32_t>(_generator() % static_cast<std::uint64_t>(n));
}

RandomKey RandomSource::NewKey() {
    const auto high = _generator();
    const auto low = _generator();
    return RandomKey{high, low};
}

void RandomSource::Queue(const std::vector<float>& values) {
    for (const float value : values) {
        // Written as a negation so that NaN, which fails both comparisons, is refused too. The
        // whole list is checked before the insertion below.
        if (!(value >= 0.0f && value < 1.0f)) {
            throw OutOfRangeError("A queued random value must lie in [0, 1), got " + Text::FormatFloat(value));
        }
    }
    _queued.insert(_queued.end(), values.begin(), values.end());
}

}  // namespace Kavu::Platform::Engine
