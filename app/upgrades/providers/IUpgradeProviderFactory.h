#pragma once

#include <memory>

#include "app/progresses/upgrades/IUpgradeProgress.h"

namespace Kavu::Brask::Application::Upgrades::Providers {

class UpgradeProvider;

struct IUpgradeProviderFactory {
    virtual ~IUpgradeProviderFactory() = default;

    // The launcher publishes the one provider under five interfaces, so it gets the class.
    virtual std::shared_ptr<UpgradeProvider> Create(
        std::shared_ptr<Progresses::Upgrades::IUpgradeProgress> upgradeProgress) = 0;
};

}  // namespace Kavu::Brask::Application::Upgrades::Providers
