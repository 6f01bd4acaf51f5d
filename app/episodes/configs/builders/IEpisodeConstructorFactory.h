/*
 * Creates an episode constructor for one config, handing it the enemy balance and the keys issuer
 * to work with. The config type is only forward-declared, since a shared_ptr parameter needs no
 * complete type here.
 */
#pragma once

#include <memory>

#include "app/episodes/configs/builders/IEpisodeConstructor.h"
#include "app/keys/IKeysIssuer.h"
#include "persons/health/balances/IEnemyChanceBalance.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {
struct IEpisodeConfig;
}

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

struct IEpisodeConstructorFactory {
    virtual ~IEpisodeConstructorFactory() = default;

    virtual std::shared_ptr<IEpisodeConstructor> Create(
        std::shared_ptr<const Base::IEpisodeConfig> config,
        std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance,
        std::shared_ptr<Keys::IKeysIssuer> keysIssuer) = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
