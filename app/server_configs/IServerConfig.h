#pragma once

#include "app/ads/settings/IAdsSettings.h"
#include "persons/health/balances/IHealthBalance.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Application::ServerConfigs {

// The remote configuration of one start-up: the health balance and the ads settings.
struct IServerConfig : public virtual Gameplay::Items::Persons::Balances::IHealthBalance,
                       public virtual Application::Ads::Settings::IAdsSettings {
    using Bases = Platform::DI::List<Gameplay::Items::Persons::Balances::IHealthBalance,
                                     Application::Ads::Settings::IAdsSettings>;
};

}  // namespace Kavu::Brask::Application::ServerConfigs
