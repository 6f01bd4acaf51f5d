/*
 * Turns an episode kind into a built episode from an enemy balance and a key issuer.
 */
#pragma once

#include <memory>

#include "app/keys/IKeysIssuer.h"
#include "persons/health/balances/IEnemyChanceBalance.h"

namespace Kavu::Brask::Application::Episodes::Built {
// A forward declaration is enough here, because Build only names it inside a shared_ptr.
struct IBuiltEpisode;
}

namespace Kavu::Brask::Application::Episodes::Configs::Base {

struct IItemSetupProvider {
    virtual ~IItemSetupProvider() = default;

    virtual std::shared_ptr<Built::IBuiltEpisode> Build(
        std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance,
        std::shared_ptr<Keys::IKeysIssuer> keysIssuer) = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
