/*
 * Holds the tuning of the scripted kills and maps each public kill to the routine that plays it.
 * Two kills hand a JumpKill to KillInJumpAsync and two hand a KillPlacement to KillByAttackAsync,
 * while the prop kill has a routine of its own. Distances, gaps and sets are thus data, and a
 * change to one constant leaves the other kills as they are. The methods return tasks, and the
 * members they use are shared by all the kills.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "app/audio/controllers/IAudioController.h"
#include "enemies/DeniableDestroyChaser.h"
#include "enemies/chasers/IChaserPositioner.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/positioning/IJumpProvider.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/scene/audio/FightingSoundKind.h"
#include "gameplay/spawning/path_items/ICanBeDestroyed.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers {

// Where a scripted kill puts the hobo: the set it plays there, and how far behind or ahead of the player.
struct KillPlacement {
    // The empty braces give the enumerator with value zero, which is just a filler: each of the
    // five constants below names its own set.
    Generated::Enums::Animators::States::HoboAnimatorState set{};
    // Kept positive in the constants below; the side is told by `behind`, not by the sign.
    float gapToPlayer = 0.0f;
    bool behind = false;
};

// A kill that jumps after the player: it leaves the ground once within `jumpGap`.
struct JumpKill {
    KillPlacement placement;
    // Smaller than the placement's gap in both jump kills, so the hobo first has to close in
    // before it leaves the ground.
    float jumpGap = 0.0f;
    float jumpDistance = 0.0f;
    float jumpVelocity = 0.0f;
    // Counted in whole levels and passed unchanged to the jump provider: 0 for the chasm, -2 for
    // the downhill.
    std::int32_t groundLevelChange = 0;
};

// The hobo chasing the player, and its scripted kills where the player fails. None of them tests whether the
// player is still alive; the calling reaction switches cameras and modes.
class HoboChaserImpl final : public DeniableDestroyChaser,
                             public virtual IHoboChaserImpl,
                             public virtual Platform::Engine::Managed {
public:
    using State = Generated::Enums::Animators::States::HoboAnimatorState;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Persons::Chasers::IChaserPositioner<State>>, std::shared_ptr<IJumpProvider>, std::shared_ptr<Gaps::IGapAwaiter>,
        Platform::DI::Func<Players::IPlayer>, std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
        std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl>,
        std::shared_ptr<Attack::Presenters::ICanAttackImpl>,
        std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>>,
        std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::FightingSoundKind>>,
        Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IHoboChaserImpl>;

    // The hobo is placed 6.5 behind and jumps at 2.35, so it gains 4.15 on the player first. The
    // jump of 3.0 is 0.65 longer than the gap at take-off.
    static constexpr JumpKill ChasmKill{.placement = {.set = State::ChasmKillSet, .gapToPlayer = 6.5f, .behind = true},
                                        .jumpGap = 2.35f,
                                        .jumpDistance = 3.0f,
                                        .jumpVelocity = 5.0f,
                                        .groundLevelChange = 0};
    // From 5.0 behind to a jump gap of 3.4 the hobo gains only 1.6. The jump of 2.6 is 0.8 shorter
    // than that gap, unlike the chasm's, and ends two levels lower.
    static constexpr JumpKill DownhillKill{
        .placement = {.set = State::DownhillKillSet, .gapToPlayer = 5.0f, .behind = true},
        .jumpGap = 3.4f,
        .jumpDistance = 2.6f,
        .jumpVelocity = 5.0f,
        .groundLevelChange = -2};
    // Placed ahead of the player with the largest gap of the five, 10.0, so this kill has the
    // longest way to close before the strike.
    static constexpr KillPlacement WallKill{.set = State::BrutalKillSet, .gapToPlayer = 10.0f, .behind = false};
    static constexpr KillPlacement BehindHoboKill{.set = State::BehindKillSet, .gapToPlayer = 5.0f, .behind = true};
    // Covers the placing and the first strike only; the finishing strike takes its gap from
    // State::KillRivalSetMoveToKill.
    static constexpr KillPlacement PropKill{.set = State::FootballKillSet, .gapToPlayer = 6.0f, .behind = false};

    // The parameters stand in the same order and with the same types as in Inject above, so change
    // both together.
    HoboChaserImpl(
        std::shared_ptr<Persons::Chasers::IChaserPositioner<State>> chaserPositioner, std::shared_ptr<IJumpProvider> jumpProvider,
        std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter, Platform::DI::Func<Players::IPlayer> playerFactory,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl> canBeDestroyedImpl,
        std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
        std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> attackGapAwaiterFactory,
        std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::FightingSoundKind>> soundController,
        Platform::Async::CancellationToken scopeToken);

    // Complete once the deadly strike has started.
    Platform::Async::Task<> KillPlayerNearChasmAsync() override { return KillInJumpAsync(ChasmKill); }
    // Shares its routine with the chasm kill; the difference lies wholly in the constant.
    Platform::Async::Task<> KillPlayerNearDownhillAsync() override { return KillInJumpAsync(DownhillKill); }
    // Completes once the second strike has finished.
    Platform::Async::Task<> KillNearPropAsync() override;
    // Complete once the deadly strike has started; it plays on.
    Platform::Async::Task<> KillNearWallAsync() override { return KillByAttackAsync(WallKill); }
    Platform::Async::Task<> KillNearHoboAsync() override { return KillByAttackAsync(BehindHoboKill); }

private:
    // Places, waits for the jump gap, jumps, and only then strikes.
    Platform::Async::Task<> KillInJumpAsync(JumpKill kill);
    // Needs no gap of its own in the data, since the attack gap follows from the placement's set.
    Platform::Async::Task<> KillByAttackAsync(KillPlacement placement);
    Platform::Async::Task<> PlaceAsync(KillPlacement placement);
    // Placed, and within the plain gap of the set's next attack; yields the player read after the placing.
    Platform::Async::Task<std::shared_ptr<Players::IPlayer>> PlaceInReachAsync(KillPlacement placement);
    // Takes the task by value, so the detached coroutine keeps it alive while it waits for the
    // strike to start.
    Platform::Async::Task<> HitSoundOnStartAsync(Platform::Async::Task<> started);
    // Gets the player from the earlier placing, so both strikes of the prop kill measure against
    // the same one.
    Platform::Async::Task<> FinishAfterKickAsync(std::shared_ptr<Players::IPlayer> player);

    std::shared_ptr<Persons::Chasers::IChaserPositioner<State>> _chaserPositioner;
    std::shared_ptr<IJumpProvider> _jumpProvider;
    // Used with an explicit number, the jumpGap; the attack kills take their gaps by set from
    // _attackGapAwaiterFactory instead.
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    // A factory and not a stored player, so each kill asks for the player anew.
    Platform::DI::Func<Players::IPlayer> _playerFactory;
    // Serves the prop kill alone: the Kill(false) animation and the steps backward and forward.
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> _attackGapAwaiterFactory;
    // Used in HitSoundOnStartAsync alone, so of these kills only the two with a jump ask for the
    // Hit sound here.
    std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::FightingSoundKind>> _soundController;
    // Handed to the wait for leaving the kill gap in FinishAfterKickAsync; the other waits are not
    // given it here.
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers
