/*
 * Gives read access to three upgrade values as shared pointers. It has no setters, so replacing a
 * value object is left to the implementing class, but the objects pointed to are not const.
 */
#pragma once

#include <memory>

#include "app/upgrades/upgradables/values/UpgradeValue.h"

namespace Kavu::Brask::Application::Progresses::Upgrades {

struct IUpgradeProgress {
    virtual ~IUpgradeProgress() = default;

    virtual std::shared_ptr<Application::Upgrades::Upgradables::Values::UpgradeValue> Health() const = 0;
    virtual std::shared_ptr<Application::Upgrades::Upgradables::Values::UpgradeValue> DamagePerHit() const = 0;
    virtual std::shared_ptr<Application::Upgrades::Upgradables::Values::UpgradeValue> Reaction() const = 0;
};

}  // namespace Kavu::Brask::Application::Progresses::Upgrades
