/*
 * Places a person relative to the current player and then starts an animator state there. The
 * overload with a state awaits the one without, which turns the gap and the side into a distance
 * and a facing and hands them to the positioner. Control returns to the first only when the
 * placing is over. No result is kept between calls, so each placing works from the player as it is
 * then.
 */
#pragma once

#include <memory>
#include <utility>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IKavuAnimator.h"
#include "enemies/chasers/IChaserPositioner.h"
#include "enemies/deactivation/activators/positioning/IPositioner.h"
#include "gameplay/positioning/Rotation.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Chasers {

// A person put behind the player runs the player's way; one put ahead faces the player. The ground level is
// always the player's, whatever level the person stood on. Without a current player the reader's error fails the
// task and nothing is moved; a failed placing starts no state.
template <class TAnimatorState>
class ChaserPositioner : public virtual IChaserPositioner<TAnimatorState>, public virtual Platform::Engine::Managed {
public:
    using Positioner = Enemies::Deactivation::Activators::Positioning::IPositioner;
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::IKavuAnimator<TAnimatorState>>,
                                      Platform::DI::Func<Players::IPlayer>, std::shared_ptr<Positioner>,
                                      std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<TAnimatorState>>>;
    using Interfaces = Platform::DI::List<IChaserPositioner<TAnimatorState>>;

    ChaserPositioner(std::shared_ptr<Core::Animations::IKavuAnimator<TAnimatorState>> animator,
                     Platform::DI::Func<Players::IPlayer> playerFactory, std::shared_ptr<Positioner> positioner,
                     std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<TAnimatorState>> animatorStateAwaiter)
        : _animator(std::move(animator)),
          _playerFactory(std::move(playerFactory)),
          _positioner(std::move(positioner)),
          _animatorStateAwaiter(std::move(animatorStateAwaiter)) {}

    // The state is played only after the placing has been awaited, so it starts at the new place,
    // and an error from the placing leaves the animator untouched.
    Platform::Async::Task<> PositionAsync(TAnimatorState state, float gapToPlayer, bool behind) override {
        auto placed = PositionAsync(gapToPlayer, behind);
        co_await placed;
        _animator->Play(state);
        auto started = _animatorStateAwaiter->AwaitForStateStart(state);
        co_await started;
    }

    // The placing alone.
    Platform::Async::Task<> PositionAsync(float gapToPlayer, bool behind) {
        // The player is fetched anew for each placing and held in a local, so distance, direction
        // and level all come from the same player.
        const auto player = _playerFactory();
        const float distance = player->GetDistanceAtGap(gapToPlayer, behind);
        // Behind the player the direction is copied, ahead of it the direction is inverted. With a
        // player running forward (false), a person behind gets false and one ahead gets true; with
        // a player running backward, one ahead gets false.
        const bool backward = behind ? player->BackwardDirection() : !player->BackwardDirection();
        auto placed = _positioner->PositionAsync(distance, player->GroundLevel(), Gameplay::Rotation(backward));
        co_await placed;
    }

private:
    std::shared_ptr<Core::Animations::IKavuAnimator<TAnimatorState>> _animator;
    // A factory and not a player, so that the player is looked up at placing time and not when
    // this object is built.
    Platform::DI::Func<Players::IPlayer> _playerFactory;
    std::shared_ptr<Positioner> _positioner;
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<TAnimatorState>> _animatorStateAwaiter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Chasers
