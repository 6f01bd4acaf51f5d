#pragma once

#include <memory>

#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "enemies/DeniableDestroyChaser.h"
#include "enemies/bosses/scorpion/IScorpionBossPresenter.h"
#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "enemies/chasers/IChaserPositioner.h"
#include "gameplay/items/IHandlerProcessor.h"
#include "gameplay/items/providers/IItemProvider.h"
#include "gameplay/spawning/path_items/ICanBeDestroyed.h"
#include "persons/IPersonPresenter.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers {

// The boss's scripted placements once it is the player's chaser: 12 behind the player, running, shining while it
// is charged; 12 ahead of it for the fight; and once into the broken hydrant through its own item loop.
class ScorpionBossChaserImpl final : public DeniableDestroyChaser,
                                     public virtual IScorpionBossChaserImpl,
                                     public virtual Platform::Engine::Managed {
public:
    using State = Generated::Enums::Animators::States::ScorpionBossAnimatorState;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl>,
                           std::shared_ptr<Persons::Chasers::IChaserPositioner<State>>,
                           std::shared_ptr<Handling::IHandlerProcessor>, std::shared_ptr<Providers::IItemProvider>,
                           std::shared_ptr<IPersonPresenter>, std::shared_ptr<Presenters::IScorpionBossPresenter>>;
    using Interfaces = Platform::DI::List<IScorpionBossChaserImpl>;

    // Path units.
    static constexpr float GapToPlayer = 12.0f;

    ScorpionBossChaserImpl(std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl> canBeDestroyedImpl,
                           std::shared_ptr<Persons::Chasers::IChaserPositioner<State>> chaserPositioner,
                           std::shared_ptr<Handling::IHandlerProcessor> handlerProcessor,
                           std::shared_ptr<Providers::IItemProvider> itemProvider,
                           std::shared_ptr<IPersonPresenter> personPresenter,
                           std::shared_ptr<Presenters::IScorpionBossPresenter> scorpionBossPresenter);

    // Completes when the boss stands and runs there.
    Platform::Async::Task<> ChaseBehindAsync() override;
    // Completes when the boss stands there, facing the player.
    Platform::Async::Task<> FightAsync() override;
    // Completes when the loop's next item (the broken hydrant) has been handled and passed; its award is dropped.
    Platform::Async::Task<> InteractWithHydrantAsync() override;

private:
    Platform::Async::Task<> PlaceAsync(bool behind);

    std::shared_ptr<Persons::Chasers::IChaserPositioner<State>> _chaserPositioner;
    std::shared_ptr<Handling::IHandlerProcessor> _handlerProcessor;
    std::shared_ptr<Providers::IItemProvider> _itemProvider;
    std::shared_ptr<IPersonPresenter> _personPresenter;
    std::shared_ptr<Presenters::IScorpionBossPresenter> _scorpionBossPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers
