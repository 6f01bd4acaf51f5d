/*
 * Matches a gap on either side of the owner by trying two half-open intervals built once in the
 * constructor.
 */
#include "gameplay/positioning/gaps/MirrorGapInterval.h"

#include "core/utils/logs/KavuException.h"
#include "gameplay/positioning/gaps/GapInterval.h"

namespace Kavu::Brask::Gameplay::Gaps {

using Core::Utils::Logs::KavuException;

MirrorGapInterval::MirrorGapInterval(float min, float max) {
    if (max < 0.0F) {
        throw KavuException("Max value must be greater than 0").SetData("max", max);
    }
    if (min < 0.0F) {
        throw KavuException("Min value must be greater than 0").SetData("min", min);
    }
    // For min 2 and max 5 these are (-5, -2] and (2, 5], so -2 and 5 match while 2 and -5 do not.
    _gapIntervals.push_back(std::make_shared<GapInterval>(-max, -min));
    _gapIntervals.push_back(std::make_shared<GapInterval>(min, max));
}

bool MirrorGapInterval::IsMatch(float gap) const {
    for (const auto& interval : _gapIntervals) {
        if (interval->IsMatch(gap)) {
            return true;
        }
    }
    return false;
}

}  // namespace Kavu::Brask::Gameplay::Gaps
