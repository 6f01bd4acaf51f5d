/*
 * Lets a caller test a gap without knowing the interval's shape.
 */
#pragma once

namespace Kavu::Brask::Gameplay::Gaps {

struct IGapInterval {
    virtual ~IGapInterval() = default;

    virtual bool IsMatch(float gap) const = 0;
};

}  // namespace Kavu::Brask::Gameplay::Gaps
