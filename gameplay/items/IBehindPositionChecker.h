#pragma once

#include "gameplay/positioning/IHasDistance.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Handling::Behind {

struct IBehindPositionChecker {
    virtual ~IBehindPositionChecker() = default;

    virtual bool IsItBehindMe(const IHasDistance& target) const = 0;
};

// The registration under which a person scope's checker is handed to the person's facade.
struct IBehindPositionCheckerImpl : public virtual IBehindPositionChecker {
    using Bases = Platform::DI::List<IBehindPositionChecker>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling::Behind
