/*
 * Holds the two helper factories and uses them to make a fresh episode constructor on each
 * request. Nothing from one request is kept for the next, so paths built through the same factory
 * share no queue, level or id counter.
 */
#pragma once

#include <memory>

#include "app/episodes/configs/builders/IEnemyConstructor.h"
#include "app/episodes/configs/builders/IEpisodeConstructorFactory.h"
#include "app/episodes/configs/builders/ITrapConstructor.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

class EpisodeConstructorFactory : public virtual IEpisodeConstructorFactory, public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<ITrapConstructorFactory>, std::shared_ptr<IEnemyConstructorFactory>>;
    using Interfaces = Platform::DI::List<IEpisodeConstructorFactory>;

    EpisodeConstructorFactory(std::shared_ptr<ITrapConstructorFactory> trapConstructorFactory,
                              std::shared_ptr<IEnemyConstructorFactory> enemyConstructorFactory);

    // The returned constructor shares ownership of the config and the issuer, so both outlive the
    // caller's own pointers if need be.
    std::shared_ptr<IEpisodeConstructor> Create(
        std::shared_ptr<const Base::IEpisodeConfig> config,
        std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance,
        std::shared_ptr<Keys::IKeysIssuer> keysIssuer) override;

private:
    // Dereferenced without a check in Create, so neither may be null.
    std::shared_ptr<ITrapConstructorFactory> _trapConstructorFactory;
    std::shared_ptr<IEnemyConstructorFactory> _enemyConstructorFactory;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
