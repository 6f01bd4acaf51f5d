/*
 * Maps a timing judgement to one of the player's actions and reports how the exchange ended. The
 * running and the fighting call share one private coroutine, which keeps nothing between
 * exchanges: the members are set by the constructor and only read afterwards.
 */
#pragma once

#include <memory>

#include "core/di/instances/ReachedFunc.h"
#include "enemies/IEnemy.h"
#include "gameplay/scene/GameplayMode.h"
#include "persons/health/health/IDeathProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios {

// The one place where a judgement becomes the player's action and the exchange's outcome; the action itself calls
// the enemy's matching reaction, and the outcome is read from both lives once the action has completed.
class TimingHandler : public virtual ITimingHandler, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Generated::Factories::ByKey::ITimingActionsFactory>,
                                      Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy>,
                                      std::shared_ptr<Health::IDeathProviderImpl>>;
    using Interfaces = Platform::DI::List<ITimingHandler>;

    // The parameters follow the Inject list in type and order, so a change to one needs the same
    // change in the other.
    TimingHandler(std::shared_ptr<Generated::Factories::ByKey::ITimingActionsFactory> timingActionsFactory,
                  Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> enemyFactory,
                  std::shared_ptr<Health::IDeathProviderImpl> deathProviderImpl);

    Platform::Async::Task<TimingHandlerResult> HandleRunnerAsync(Timings::Pendulum::Timings::Timing timing) override;
    Platform::Async::Task<TimingHandlerResult> HandleFightingAsync(Timings::Pendulum::Timings::Timing timing) override;

private:
    // The shared body of both public calls; the mode decides only which action set is used, while
    // the rules for the outcome are the same.
    Platform::Async::Task<TimingHandlerResult> HandleAsync(Timings::Pendulum::Timings::Timing timing,
                                                           GameplayMode gameplayMode);

    std::shared_ptr<Generated::Factories::ByKey::ITimingActionsFactory> _timingActionsFactory;
    // Called once per exchange and not cached here, so that a later exchange can meet another
    // enemy.
    Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> _enemyFactory;
    // Tells whether the player lives; consulted after a Bad or a Perfect action, while a Normal
    // one is a Draw without asking.
    std::shared_ptr<Health::IDeathProviderImpl> _deathProviderImpl;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios
