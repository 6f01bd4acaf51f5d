#pragma once

#include <memory>

#include "gameplay/positioning/gaps/GapInterval.h"
#include "persons/attack/parameters/IAttackParameters.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps {

// The record of the attack that plays next from a set, and the gaps at which it may start.
struct IAttackGapProvider {
    virtual ~IAttackGapProvider() = default;

    virtual std::shared_ptr<Parameters::IAttackParameters> NextAttackParameters() const = 0;
    // A new interval on every call.
    virtual std::shared_ptr<Gameplay::Gaps::GapInterval> GetAttackGapInterval() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps
