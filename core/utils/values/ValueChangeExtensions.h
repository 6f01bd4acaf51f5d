/*
 * Tells whether a bounded change alters its value.
 */
#pragma once

#include "core/utils/values/ValueChange.h"

namespace Kavu::Brask::Core::Utils::Values {

class ValueChangeExtensions {
public:
    // Delta is already cut to the bound: at 10 of 10, a rise of 5 becomes 0, so this is false.
    static bool HasChanges(const ValueChange& valueChange) { return valueChange.Delta() != 0; }
};

}  // namespace Kavu::Brask::Core::Utils::Values
