/*
 * Checks, tests and replaces the bounds of a half-open gap interval. The checks run while the
 * constructors fill the fields, so refused bounds throw before an object exists. Set copies
 * without checking, since its source has already passed a constructor.
 */
#include "gameplay/positioning/gaps/GapInterval.h"

#include "core/utils/logs/KavuException.h"
#include "platform/text/NumberText.h"

namespace Kavu::Brask::Gameplay::Gaps {

using Core::Utils::Logs::KavuException;

namespace {

float CheckedIntervalMin(float min, float max) {
    if (min > max) {
        throw KavuException("Min value must be less than Max").SetData("min", min).SetData("max", max);
    }
    return min;
}

float CheckedIntervalMax(float max) {
    if (max < 0.0F) {
        throw KavuException("Max value must be greater than 0").SetData("max", max);
    }
    return max;
}

}  // namespace

GapInterval::GapInterval(float min, float max) : _max(max), _min(CheckedIntervalMin(min, max)) {}

GapInterval::GapInterval(float max) : _max(CheckedIntervalMax(max)), _min(0.0F) {}

// For (0, 14] a gap of 0 fails and 14 passes; with equal bounds nothing matches.
bool GapInterval::IsMatch(float gap) const {
    return _min < gap && gap <= _max;
}

void GapInterval::Set(const GapInterval& other) {
    // Compared before the copy, because afterwards both sides would hold the same bounds.
    const bool equal = Gap::AreEqual(other.MinValue(), MinValue()) && Gap::AreEqual(other.MaxValue(), MaxValue());
    _min = other._min;
    _max = other._max;
    if (!equal) {
        _changed.Raise();
    }
}

std::string GapInterval::ToString() const {
    return Platform::Text::FormatFloat(_min) + "-" + Platform::Text::FormatFloat(_max);
}

}  // namespace Kavu::Brask::Gameplay::Gaps
