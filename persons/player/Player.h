#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation/IHasAnimatorState.h"
#include "animation/IKavuAnimator.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "app/scores/IAward.h"
#include "app/scores/IScoreProvider.h"
#include "gameplay/positioning/IFallPresenter.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "persons/IAnimationSoundController.h"
#include "persons/ICameraLookAtAndFollowTransform.h"
#include "persons/fightings/ICanFight.h"
#include "persons/path_items/IPersonImplFactory.h"
#include "persons/path_items/PersonFacade.h"
#include "persons/player/IPlayer.h"
#include "persons/player/IPlayerRunner.h"
#include "persons/player/weapons/IWeaponController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

// The person the user steers. Its handling loop is held back by the played gate until the character has come into
// play; while it is alive every passed item's award goes to the score.
class Player
    : public PathItems::PersonFacade,
      public virtual Core::Animations::IHasAnimatorState<Generated::Enums::Animators::States::PlayerAnimatorState>,
      public virtual IPlayer,
      public virtual Platform::DI::IDisposable {
public:
    using State = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Interfaces =
        Platform::DI::List<Core::Animations::IHasAnimatorState<State>, IPlayer, Platform::DI::IDisposable>;

    Player(const Spawning::PathItems::Factories::Persons::PersonParameters& parameters,
           PathItems::IPersonImplFactory& personImplFactory,
           std::shared_ptr<Core::Animations::IAnimatorStateProvider<State>> animatorStateProvider,
           std::shared_ptr<IFallPresenterImpl> fallPresenterImpl,
           std::shared_ptr<ICameraLookAtAndFollowTransformImpl> cameraLookAtAndFollowTransform,
           std::shared_ptr<Core::Animations::IKavuAnimator<State>> animator,
           std::shared_ptr<ISceneObjectController> sceneObjectController,
           std::shared_ptr<Weapons::IWeaponController> weaponController,
           std::shared_ptr<Fightings::ICanFightImpl> canFightImpl,
           std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> animatorStateAwaiter,
           Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
           std::shared_ptr<IPlayerRunnerImpl> playerRunner,
           std::shared_ptr<IAnimationSoundController> animationSoundController,
           Platform::Async::CancellationToken scopeToken = {});

    bool IsInState(State state) const override;
    bool HasWeapon() const override;
    void SaveGirlAsync() override;
    Platform::Async::Task<> AwaitStandUpNearStartPointAsync() override;
    // Tested in this order: not the girl, the player alive, the person alive.
    bool IsDetectableFor(const std::shared_ptr<PathItems::IPerson>& person) const override;
    Items::ItemKind ItemKind() const override;
    // As an award the player is worth nothing.
    std::int32_t Score() const override;
    // Waits for the played gate, then for the handling loop's next passed item; the award counts only while the
    // player is alive.
    Platform::Async::Task<std::shared_ptr<Application::Scores::IAward>> AwaitNextItemPassedAsync() override;
    Platform::Async::Task<> GoToFightingAsync(float distanceToRestore) override;
    Platform::Async::Task<> GoToFightingAsync(std::shared_ptr<const IHasDistanceAndDirection> rival) override;
    Platform::Async::Task<> GoToFightingAsync() override;
    Platform::Async::Task<> FinishFightingAsync() override;
    // In a fight the rival chooses the bar kinds, never the player.
    Timings::Pendulum::PendulumKind IssueNext(const std::vector<Timings::Pendulum::Timings::Timing>& timings) override;
    Platform::Async::Task<> FallAsync(GroundSubLevel groundSubLevel, std::int32_t groundLevelChange) override;
    std::shared_ptr<Platform::Engine::Transform> CameraLookAtAndFollowTransform() const override;
    float GetDistanceAtGap(float gap, bool behind) const override;
    // A refused percentage changes nothing; an accepted one silences the running sounds before the slow-down.
    void SlowMotion(std::int32_t percentage) override;
    void FinishSlowMotion() override;
    // Switches the animator on and opens the played gate a frame later.
    Platform::Async::Task<> PlayAsync() override;
    Platform::Async::Task<> RunAsync(bool lookBack) override;
    Platform::Async::Task<> RunAsync() override;
    // The player runs no loop of its own, so there is nothing to release.
    void Dispose() override;

private:
    Platform::Async::Task<> OpenGateNextFrameAsync();

    Platform::Async::CompletionSource<> _playedCompletionSource;
    std::shared_ptr<Core::Animations::IKavuAnimator<State>> _animator;
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> _animatorStateAwaiter;
    std::shared_ptr<Core::Animations::IAnimatorStateProvider<State>> _animatorStateProvider;
    std::shared_ptr<ICameraLookAtAndFollowTransformImpl> _cameraLookAtAndFollowTransform;
    std::shared_ptr<Fightings::ICanFightImpl> _canFightImpl;
    std::shared_ptr<IFallPresenterImpl> _fallPresenterImpl;
    std::shared_ptr<ISceneObjectController> _sceneObjectController;
    std::shared_ptr<IPlayerRunnerImpl> _playerRunner;
    std::shared_ptr<IAnimationSoundController> _animationSoundController;
    Platform::DI::Func<Application::Scores::IScoreProvider> _scoreProviderFunc;
    std::shared_ptr<Weapons::IWeaponController> _weaponController;
    // The gate opens no later than the player's scope ends, so a start under way in an unloaded scene stops.
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
