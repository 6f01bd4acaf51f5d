/*
 * Lets callers read and switch an on/off state without knowing the implementing type.
 */
#pragma once

namespace Kavu::Brask::Core::Utils {

struct ICanBeEnabled {
    virtual ~ICanBeEnabled() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
};

}  // namespace Kavu::Brask::Core::Utils
