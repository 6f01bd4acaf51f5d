#pragma once

#include <memory>
#include <vector>

#include "gameplay/positioning/gaps/IGapInterval.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Gaps {

// (-max, -min] or (min, max]: an interval and its mirror image behind the person.
class MirrorGapInterval : public virtual IGapInterval {
public:
    using Interfaces = Platform::DI::List<IGapInterval>;

    MirrorGapInterval(float min, float max);

    bool IsMatch(float gap) const override;

private:
    std::vector<std::shared_ptr<IGapInterval>> _gapIntervals;
};

}  // namespace Kavu::Brask::Gameplay::Gaps
