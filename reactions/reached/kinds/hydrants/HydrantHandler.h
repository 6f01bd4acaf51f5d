/*
 * Waits for the player's tap at a hydrant and, when it is Perfect, carries out the kick and what
 * follows from it. HandleAsync is the only entry; it passes the hydrant on to KickAsync, which in
 * turn starts the two trailing tasks for the music and the water. Nothing about a particular
 * hydrant is stored in the members: it travels as an argument, and each task holds its own shared
 * pointer to it.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IKavuAnimator.h"
#include "animation/presenters/IAttackAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "app/audio/controllers/IAudioController.h"
#include "app/audio/music/MusicKind.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/items/hydrants/path_items/IHydrant.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Hydrants {

// A Perfect tap kicks the hydrant open: the episode's context music follows its break, a chasing scorpion boss is
// drawn to the water, and the water stops two seconds after the player's last move here. Any other tap runs past.
class HydrantHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using ScorpionBossChaser = Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser;
    using MusicController = Application::Audio::Controllers::IAudioController<Application::Audio::Music::MusicKind>;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Spawning::Deactivation::IChaserProvider<ScorpionBossChaser>>,
        std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>>,
        std::shared_ptr<Core::Animations::IKavuAnimator<>>, std::shared_ptr<IVelocityProvider>,
        std::shared_ptr<Timings::Input::IUserInputHandler>, std::shared_ptr<Timings::Input::IUserInputAwaiter>,
        std::shared_ptr<Animations::IPlayerAnimationPresenter>, std::shared_ptr<IPlayerCameraPresenter>,
        std::shared_ptr<Gaps::IGapAwaiter>, std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>,
        std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter>, std::shared_ptr<MusicController>,
        Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // Takes its dependencies in the order of the Inject list above; the two must be changed
    // together.
    HydrantHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<ScorpionBossChaser>> chaserProvider,
                   std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
                   std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
                   std::shared_ptr<IVelocityProvider> velocityProvider,
                   std::shared_ptr<Timings::Input::IUserInputHandler> userInputHandler,
                   std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                   std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter,
                   std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
                   std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                   std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                   std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter,
                   std::shared_ptr<MusicController> music,
                   Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManager,
                   Platform::Async::CancellationToken scopeCancellation);

    // Expects an item that is an IHydrant and casts it with a check. The task completes right
    // after a tap that is not Perfect, otherwise once the kick and the player's moves after it are
    // through; the music and the water are not waited for.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    using Hydrant = Items::Hydrants::PathItems::IHydrant;

    // Runs up, kicks and then takes one of two endings: with an issued chaser the player turns
    // round and the chaser is sent to the hydrant, without one the player goes back to running.
    Platform::Async::Task<> KickAsync(std::shared_ptr<Hydrant> hydrant);
    // Static: it may outlive the handler while it waits on the hydrant.
    static Platform::Async::Task<> PlayContextMusicAfterBreakAsync(
        std::shared_ptr<Hydrant> hydrant, std::shared_ptr<Application::Episodes::Managers::IEpisodeManager> episode,
        std::shared_ptr<MusicController> music, Platform::Async::CancellationToken scopeCancellation);
    // Started without being awaited as the last step of the kick, so its delay does not keep the
    // player at the hydrant.
    Platform::Async::Task<> StopWaterSound(std::shared_ptr<Hydrant> hydrant);

    // Asked once per kick; the answer may hold no chaser, so IsIssued has to be checked before
    // Chaser is used.
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<ScorpionBossChaser>> _chaserProvider;
    // Needed only in the ending without a chaser, to time the return to running.
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> _animatorStateAwaiter;
    // Used only for its mirror flag, which follows the direction of the run.
    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
    // Read at the start of the handling and again at the kick, as the wait for the tap lies
    // between the two.
    std::shared_ptr<IVelocityProvider> _velocityProvider;
    // Only handed on to each hydrant, before the tap is awaited; the handler does not call it
    // itself.
    std::shared_ptr<Timings::Input::IUserInputHandler> _userInputHandler;
    // Gives the timing that decides between kicking and running past.
    std::shared_ptr<Timings::Input::IUserInputAwaiter> _userInputAwaiter;
    std::shared_ptr<Animations::IPlayerAnimationPresenter> _animationPresenter;
    // Switched only for a kick; after any other tap this handler leaves the camera as it was.
    std::shared_ptr<IPlayerCameraPresenter> _cameraPresenter;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    // Puts the animator in HydrantSet before the tap, not only for a kick.
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> _attackAnimationPresenter;
    // Copied into the music task, which thereby shares ownership and can use it after the handler
    // is gone.
    std::shared_ptr<MusicController> _music;
    // A function and not an episode: it is called at each kick, so the episode is the one supplied
    // at that moment.
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> _episodeManager;
    // Passed to each timed delay and to the wait for the gap, so that these waits are tied to the
    // player's scope.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Hydrants
