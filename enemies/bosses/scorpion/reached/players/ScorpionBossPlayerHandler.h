#pragma once

#include <cstdint>
#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "animation/presenters/IAttackAnimationPresenter.h"
#include "app/audio/controllers/IAudioController.h"
#include "enemies/bosses/scorpion/IScorpionBossPresenter.h"
#include "enemies/bosses/scorpion/path_items/ITopOfBuildingPositioner.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/IGroundLevelFollower.h"
#include "gameplay/positioning/IJumpProvider.h"
#include "gameplay/scene/audio/AtmosphereSoundKind.h"
#include "persons/IPersonPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Players {

// The boss reaching the player. On the roof it roars, strikes, jumps down to the ground, lands shining and rages
// again once its landing flinch is over; the shine goes off 3000 ms after the landing. On the ground it only comes
// into play: the fight is the player's to run. The reached item must be the player ("Invalid path item type"
// otherwise, once the boss is in play). The shine's wait and the rage after the flinch end with the boss's scope.
class ScorpionBossPlayerHandler final : public virtual Handling::IItemHandler,
                                        public virtual Platform::Engine::Managed {
public:
    using Atmosphere = Application::Audio::Controllers::IAudioController<Audio::AtmosphereSoundKind>;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Presenters::IScorpionBossPresenter>,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>, std::shared_ptr<IJumpProvider>,
        std::shared_ptr<IGroundLevelFollower>, std::shared_ptr<PathItems::ITopOfBuildingPositioner>,
        std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter>, std::shared_ptr<IPersonPresenterImpl>,
        std::shared_ptr<Atmosphere>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    static constexpr std::int64_t ElectricSurfaceMilliseconds = 3000;

    ScorpionBossPlayerHandler(
        std::shared_ptr<Presenters::IScorpionBossPresenter> scorpionBossPresenter,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<IJumpProvider> jumpProvider, std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
        std::shared_ptr<PathItems::ITopOfBuildingPositioner> topOfBuildingPositioner,
        std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter,
        std::shared_ptr<IPersonPresenterImpl> personPresenter, std::shared_ptr<Atmosphere> atmosphere,
        Platform::Async::CancellationToken scopeToken = {});

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    Platform::Async::Task<> JumpDownAsync();
    Platform::Async::Task<> RageAfterAsync(Platform::Async::Task<> hitReactFinished);

    std::shared_ptr<Presenters::IScorpionBossPresenter> _scorpionBossPresenter;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<IJumpProvider> _jumpProvider;
    std::shared_ptr<IGroundLevelFollower> _groundLevelFollower;
    std::shared_ptr<PathItems::ITopOfBuildingPositioner> _topOfBuildingPositioner;
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> _attackAnimationPresenter;
    std::shared_ptr<IPersonPresenterImpl> _personPresenter;
    std::shared_ptr<Atmosphere> _atmosphere;
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Players
