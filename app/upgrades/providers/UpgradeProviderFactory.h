/*
 * Builds a new provider around the given progress on each call and returns it as the concrete
 * class.
 */
#pragma once

#include <memory>
#include <utility>

#include "app/upgrades/providers/IUpgradeProviderFactory.h"
#include "app/upgrades/providers/UpgradeProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Upgrades::Providers {

class UpgradeProviderFactory : public virtual IUpgradeProviderFactory, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IUpgradeProviderFactory>;

    std::shared_ptr<UpgradeProvider> Create(
        std::shared_ptr<Progresses::Upgrades::IUpgradeProgress> upgradeProgress) override {
        // Nothing is checked here; a null progress, or a null value inside it, is left to the
        // checks in the provider's constructor.
        return std::make_shared<UpgradeProvider>(std::move(upgradeProgress));
    }
};

}  // namespace Kavu::Brask::Application::Upgrades::Providers
