/*
 * Creates an episode constructor for a config, passing the config itself on as the source of
 * spawner keys. The injected helper factories are lent by reference, and each call yields a new,
 * independent constructor.
 */
#include "app/episodes/configs/builders/EpisodeConstructorFactory.h"

#include "app/episodes/configs/base/IEpisodeConfig.h"
#include "app/episodes/configs/builders/EpisodeConstructor.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

EpisodeConstructorFactory::EpisodeConstructorFactory(std::shared_ptr<ITrapConstructorFactory> trapConstructorFactory,
                                                     std::shared_ptr<IEnemyConstructorFactory> enemyConstructorFactory)
    : _trapConstructorFactory(std::move(trapConstructorFactory)),
      _enemyConstructorFactory(std::move(enemyConstructorFactory)) {}

std::shared_ptr<IEpisodeConstructor> EpisodeConstructorFactory::Create(
    std::shared_ptr<const Base::IEpisodeConfig> config,
    std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance,
    std::shared_ptr<Keys::IKeysIssuer> keysIssuer) {
    // Read first, while this function still holds the config, because the next statement hands the
    // pointer over. The config must not be null.
    const bool isTutorial = config->IsTutorial();
    return std::make_shared<EpisodeConstructor>(isTutorial, std::move(keysIssuer), std::move(config),
                                                std::move(balance), *_trapConstructorFactory,
                                                *_enemyConstructorFactory);
}

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
