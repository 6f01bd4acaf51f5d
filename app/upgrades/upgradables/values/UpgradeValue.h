#pragma once

#include <cstdint>

#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Upgrades::Upgradables::Values {

struct IUpgradeValue {
    virtual ~IUpgradeValue() = default;

    virtual std::int32_t Value() const = 0;
    virtual void SetValue(std::int32_t value) = 0;
    virtual std::int32_t Level() const = 0;
    virtual void SetLevel(std::int32_t level) = 0;
};

// Shared by reference between the loaded progress record and the upgrade provider and changed in place, so the
// next save writes the new values.
class UpgradeValue : public virtual IUpgradeValue, public virtual Platform::Engine::Managed {
public:
    explicit UpgradeValue(std::int32_t value) : _value(value) {}

    std::int32_t Value() const override { return _value; }
    void SetValue(std::int32_t value) override { _value = value; }
    std::int32_t Level() const override { return _level; }
    void SetLevel(std::int32_t level) override { _level = level; }

private:
    std::int32_t _value;
    std::int32_t _level = 0;
};

}  // namespace Kavu::Brask::Application::Upgrades::Upgradables::Values
