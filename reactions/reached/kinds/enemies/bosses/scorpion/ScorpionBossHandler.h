/*
 * Declares the item handler for the scorpion boss, with HandleAsync as its entry point. It sends
 * the boss down one of two private coroutines, which take the shared pointer by value and so keep
 * the boss alive across their waits. The members are injected collaborators that the handler does
 * not reassign. Each path uses its own share of them, while the gap awaiter, the player's camera
 * and the scope's token serve both.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "app/episodes/managers/INextEpisodeLoader.h"
#include "enemies/bosses/scorpion/IScorpion.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/fightings/IFightingFactory.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "persons/player/weapons/IWeaponController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion {

// The scorpion boss met twice: on its roof the player flees and the boss becomes its chaser; on the ground the two
// fight, and a won fight fades out and loads the next episode. The boss's own reaction, the camera switches and the
// load are started and not awaited; the waits among them end with the player's scope.
class ScorpionBossHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using BossChaser = Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser;
    using NextEpisodeLoader = Application::Episodes::Managers::INextEpisodeLoader;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>,
                           std::shared_ptr<Gaps::IGapAwaiter>, std::shared_ptr<IPlayerCameraPresenter>,
                           std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                           std::shared_ptr<Fightings::IFightingFactory>, std::shared_ptr<IPlayerGameplayModePresenter>,
                           std::shared_ptr<Weapons::IWeaponController>,
                           std::shared_ptr<Spawning::Deactivation::IChaserProvider<BossChaser>>,
                           std::shared_ptr<UI::Fading::IFadingScreenController>, Platform::DI::Func<NextEpisodeLoader>,
                           Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // Takes its arguments in the order of Inject; a parameter added to one has to be added to the
    // other.
    ScorpionBossHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                        std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                        std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
                        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                        std::shared_ptr<Fightings::IFightingFactory> fightingFactory,
                        std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter,
                        std::shared_ptr<Weapons::IWeaponController> weaponController,
                        std::shared_ptr<Spawning::Deactivation::IChaserProvider<BossChaser>> chaserProvider,
                        std::shared_ptr<UI::Fading::IFadingScreenController> fadingScreenController,
                        Platform::DI::Func<NextEpisodeLoader> nextEpisodeLoaderFactory,
                        Platform::Async::CancellationToken scopeCancellation);

    // The task completes with the path chosen: on the roof once the boss has caught up, on the
    // ground once the fight is not won, or once the fade is done and the load started.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    using Boss = std::shared_ptr<Persons::Enemies::Bosses::Scorpion::IScorpion>;

    Platform::Async::Task<> RunAwayAsync(Boss boss);
    // Anything but PlayerWin ends the task quietly, with no fade and no load.
    Platform::Async::Task<> FightOnTheGroundAsync(Boss boss);
    Platform::Async::Task<> SwitchFightCameraLaterAsync();

    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    // Awaits an interval in the flight and a single gap of 9 on the ground.
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<IPlayerCameraPresenter> _playerCameraPresenter;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Fightings::IFightingFactory> _fightingFactory;
    // Used only when the player has a weapon, before the fight starts.
    std::shared_ptr<IPlayerGameplayModePresenter> _playerGameplayModePresenter;
    // Asked once the gap is reached, so what counts is the weapon held at that moment.
    std::shared_ptr<Weapons::IWeaponController> _weaponController;
    // Used on the roof only; the ground path registers no chaser.
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<BossChaser>> _chaserProvider;
    std::shared_ptr<UI::Fading::IFadingScreenController> _fadingScreenController;
    // A factory rather than a loader, so the loader is requested only after a won fight and its
    // fade.
    Platform::DI::Func<NextEpisodeLoader> _nextEpisodeLoaderFactory;
    // Bounds the gap waits and the camera delay; the fight and the fade are not given it.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion
