/*
 * Declares the handler that closes an episode when the player reaches its check point. HandleAsync
 * saves the run's keys and hands over to one of three private endings; TryUnlockAsync is a step
 * that two of them have in front. The checkpoint, the episode manager and the playthrough provider
 * are passed down as arguments instead of being stored, so one arrival works with the same objects
 * throughout. Four dependencies come as Func and are called when needed, the others as ready
 * pointers.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/IAnimatorStateAwaiter.h"
#include "animation/presenters/IAttackAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "app/ITeleportPresenter.h"
#include "app/analytics/episodes/IEpisodeAnalyticsLogger.h"
#include "app/audio/controllers/IAudioController.h"
#include "app/audio/music/MusicKind.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/episodes/managers/INextEpisodeLoader.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/scenes/loaders/ISceneLoader.h"
#include "gameplay/items/check_points/path_items/ICheckPoint.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints {

// The end of an episode: the keys of this run are banked, and by the doors' answer the player walks in and goes on
// to the next episode, fails before the shut doors and leaves by teleport, or (on a replay) sees the doors open
// and returns to the hub. The loads it starts without awaiting report their own failures.
class CheckPointHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using MusicController = Application::Audio::Controllers::IAudioController<Application::Audio::Music::MusicKind>;
    using EpisodeManager = Application::Episodes::Managers::IEpisodeManager;
    using NextEpisodeLoader = Application::Episodes::Managers::INextEpisodeLoader;
    using PlaythroughProvider = Application::Episodes::Playthrough::IPlaythroughProvider;
    using AnalyticsLogger = Application::Analytics::Episodes::IEpisodeAnalyticsLogger;
    using Inject = Platform::DI::Args<
        std::shared_ptr<UI::Fading::IFadingScreenController>, std::shared_ptr<Scenes::Loaders::ISceneLoader>,
        std::shared_ptr<Animations::IPlayerAnimationPresenter>, Platform::DI::Func<EpisodeManager>,
        std::shared_ptr<IPlayerCameraPresenter>, std::shared_ptr<Gaps::IGapAwaiter>,
        std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>,
        std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter>, Platform::DI::Func<NextEpisodeLoader>,
        std::shared_ptr<Application::ITeleportPresenterFactory>, Platform::DI::Func<PlaythroughProvider>,
        Platform::DI::Func<AnalyticsLogger>, std::shared_ptr<MusicController>,
        std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // The gap at which the player strikes the padlocks open.
    static constexpr float GapToUnlock = 10.0F;

    // Matches Inject type by type and in the same order; a new dependency goes into both at the
    // same place, as well as into the members.
    CheckPointHandler(std::shared_ptr<UI::Fading::IFadingScreenController> fadingScreenController,
                      std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader,
                      std::shared_ptr<Animations::IPlayerAnimationPresenter> playerAnimationPresenter,
                      Platform::DI::Func<EpisodeManager> episodeManagerFunc,
                      std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
                      std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                      std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                      std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter,
                      Platform::DI::Func<NextEpisodeLoader> nextEpisodeLoaderFactory,
                      std::shared_ptr<Application::ITeleportPresenterFactory> teleportPresenterFactory,
                      Platform::DI::Func<PlaythroughProvider> playthroughProviderFunc,
                      Platform::DI::Func<AnalyticsLogger> episodeAnalyticsLoggerFunc,
                      std::shared_ptr<MusicController> musicController,
                      std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
                      Platform::Async::CancellationToken scopeCancellation);

    // The item has to be a check point. Once the key count has been read and saved there is no way
    // back to the state before, so this is meant to run once for a finished run.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    using CheckPoint = Items::CheckPoints::PathItems::ICheckPoint;

    // The count has to be read before the keys are saved, since saving resets it.
    Platform::Async::Task<> TryUnlockAsync(std::shared_ptr<CheckPoint> checkPoint, std::int32_t collectedKeys);
    // The ending for Unlocked, and the only one that awaits its load.
    Platform::Async::Task<> EnterAndGoToNextEpisodeAsync(std::shared_ptr<CheckPoint> checkPoint);
    // The ending for Closed; it chooses between gameplay and the safe space by whether the episode
    // is the tutorial.
    Platform::Async::Task<> ReturnToCurrentEpisodeAsync(std::shared_ptr<EpisodeManager> episodeManager);
    // The ending for Opened. It takes the playthrough provider because it clears the teleport mark
    // itself, late, just before the load.
    Platform::Async::Task<> OpenAndReturnAsync(std::shared_ptr<CheckPoint> checkPoint,
                                               std::shared_ptr<PlaythroughProvider> playthrough);
    // Started by OpenAndReturnAsync and left to run, so it has to cope with outliving the handler.
    Platform::Async::Task<> SwitchCameraWhenOpenedAsync(std::shared_ptr<CheckPoint> checkPoint);

    // Used by all three endings, each time awaited before a load.
    std::shared_ptr<UI::Fading::IFadingScreenController> _fadingScreenController;
    // Serves the endings for Closed and Opened; the way to the next episode goes through
    // _nextEpisodeLoaderFactory.
    std::shared_ptr<Scenes::Loaders::ISceneLoader> _sceneLoader;
    std::shared_ptr<Animations::IPlayerAnimationPresenter> _playerAnimationPresenter;
    // Called once for each arrival. The result is shared by the key count, the save and the
    // tutorial check.
    Platform::DI::Func<EpisodeManager> _episodeManagerFunc;
    // Held by shared pointer, which lets SwitchCameraWhenOpenedAsync keep a copy that does not
    // depend on the handler.
    std::shared_ptr<IPlayerCameraPresenter> _playerCameraPresenter;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> _attackAnimationPresenter;
    // Called in the Unlocked ending alone, after the fade, so a failed or repeated episode never
    // asks for a loader.
    Platform::DI::Func<NextEpisodeLoader> _nextEpisodeLoaderFactory;
    // Makes the departure teleport of the Closed ending.
    std::shared_ptr<Application::ITeleportPresenterFactory> _teleportPresenterFactory;
    Platform::DI::Func<PlaythroughProvider> _playthroughProviderFunc;
    // Called at the very start of HandleAsync, before the keys are saved.
    Platform::DI::Func<AnalyticsLogger> _episodeAnalyticsLoggerFunc;
    std::shared_ptr<MusicController> _musicController;
    // Lets the Unlocked ending wait for the victory state, which comes during the walk through the
    // doors.
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> _animatorStateAwaiter;
    // Passed to the delays and the gap wait; the coroutine that may outlive the handler works with
    // its own copy.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints
