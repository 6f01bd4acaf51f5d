/*
 * Brings the girl to the player: she is placed ahead on the path, then her closing steps are
 * triggered once the player is near. The stages run strictly in order, and a failure in either
 * wait leaves the last one undone.
 */
#include "scenes/hospital_street/persons/girls/chasers/GirlChaserImpl.h"

#include <utility>

#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "platform/engine/Errors.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Chasers {

GirlChaserImpl::GirlChaserImpl(
    std::shared_ptr<Gameplay::Gaps::IGapAwaiter> gapAwaiter,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer> playerFunc,
    std::shared_ptr<Gameplay::Items::Persons::Chasers::IChaserPositioner<State>> chaserPositioner,
    Platform::Async::CancellationToken scopeToken)
    : _gapAwaiter(std::move(gapAwaiter)),
      _animationPresenter(std::move(animationPresenter)),
      _playerFunc(std::move(playerFunc)),
      _chaserPositioner(std::move(chaserPositioner)),
      _scopeToken(std::move(scopeToken)) {}

Platform::Async::Task<> GirlChaserImpl::ComeToPlayerAsync() {
    auto placed = _chaserPositioner->PositionAsync(State::FinalSet, GapToPlayer, false);
    co_await placed;
    // The player is resolved only after she is placed. With the header's numbers the gap shrinks
    // from 10 to 3, so about 7 path units are covered before her last steps.
    auto near = _gapAwaiter->AwaitGapAsync(std::make_shared<Gameplay::Gaps::LessThanGapInterval>(GapToWalkToStop),
                                           _playerFunc(), _scopeToken);
    co_await near;
    _animationPresenter->Forward();
}

void GirlChaserImpl::Destroy() {
    throw Platform::Engine::NotImplementedError();
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Chasers
