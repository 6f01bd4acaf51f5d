/*
 * Runs the boss's reaction once it has reached the player. HandleAsync puts the person in play,
 * checks the item and passes a boss that is still on a building to JumpDownAsync; otherwise it
 * ends there. JumpDownAsync awaits its attack, its jump and the shine's wait in turn, but starts
 * the sounds without awaiting them. RageAfterAsync runs beside the shine's wait, and both methods
 * play through the same atmosphere controller, stopping it before each sound that follows an
 * earlier one.
 */
#include "enemies/bosses/scorpion/reached/players/ScorpionBossPlayerHandler.h"

#include <string>
#include <typeindex>
#include <utility>

#include "core/utils/logs/KavuException.h"
#include "core/utils/types/CheckedCast.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Waits.h"
#include "platform/engine/Errors.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Players {

namespace Async = Platform::Async;
using Audio::AtmosphereSoundKind;
using Spawning::PathItems::IItem;

namespace {

// Gives the name used in the error data. Null is answered first, because there is no object to
// inspect; otherwise typeid is applied to the object and not to the pointer, so a polymorphic item
// yields its run-time type.
std::string ActualTypeName(const std::shared_ptr<IItem<>>& item) {
    if (!item) {
        return "null";
    }
    const auto& object = *item;
    return Platform::Text::TypeName(std::type_index(typeid(object)));
}

// Fails unless the reached item is the player, with the handler's own error naming what it was.
void RequirePlayer(const std::shared_ptr<IItem<>>& nextItem) {
    // The cast's result is dropped, as only its success matters here. Only the cast error is
    // translated; any other exception passes through unchanged.
    try {
        static_cast<void>(Core::Utils::Types::CheckedCast<Persons::Players::IPlayer>(nextItem));
    } catch (const Platform::Engine::InvalidCastError&) {
        throw Core::Utils::Logs::KavuException("Invalid path item type")
            .SetData("expectedType", Platform::Text::TypeName<Persons::Players::IPlayer>())
            .SetData("actualType", ActualTypeName(nextItem));
    }
}

}  // namespace

ScorpionBossPlayerHandler::ScorpionBossPlayerHandler(
    std::shared_ptr<Presenters::IScorpionBossPresenter> scorpionBossPresenter,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<IJumpProvider> jumpProvider, std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
    std::shared_ptr<PathItems::ITopOfBuildingPositioner> topOfBuildingPositioner,
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter,
    std::shared_ptr<IPersonPresenterImpl> personPresenter, std::shared_ptr<Atmosphere> atmosphere,
    Async::CancellationToken scopeToken)
    : _scorpionBossPresenter(std::move(scorpionBossPresenter)),
      _animationPresenter(std::move(animationPresenter)),
      _jumpProvider(std::move(jumpProvider)),
      _groundLevelFollower(std::move(groundLevelFollower)),
      _topOfBuildingPositioner(std::move(topOfBuildingPositioner)),
      _attackAnimationPresenter(std::move(attackAnimationPresenter)),
      _personPresenter(std::move(personPresenter)),
      _atmosphere(std::move(atmosphere)),
      _scopeToken(std::move(scopeToken)) {}

Async::Task<> ScorpionBossPlayerHandler::HandleAsync(std::shared_ptr<IItem<>> nextItem) {
    auto played = _personPresenter->PlayAsync();
    co_await played;
    // A failure here ends the task before the roof check, so a wrong item never makes the boss
    // jump.
    RequirePlayer(nextItem);
    if (!_scorpionBossPresenter->IsOnTopOfBuilding()) {
        co_return;
    }
    auto jumpedDown = JumpDownAsync();
    co_await jumpedDown;
}

Async::Task<> ScorpionBossPlayerHandler::JumpDownAsync() {
    // The roar is not awaited, so it sounds over the attack that starts right after it.
    _atmosphere->PlayAsync(AtmosphereSoundKind::ScorpionRageLong, false).Forget();
    const auto attack = _attackAnimationPresenter->Attack(true);
    auto attackFinished = attack->Finished();
    co_await attackFinished;
    // Distance and velocity are read only now, after the attack has finished, so the jump uses the
    // positioner's values of this moment.
    auto jump = _jumpProvider->JumpAsync(_topOfBuildingPositioner->JumpDistance(),
                                         _topOfBuildingPositioner->JumpVelocity(), GroundSubLevel::Zero);
    co_await jump;
    _scorpionBossPresenter->ShowElectricSurface(true);
    // Ground following is switched on only after the jump has completed, so it is not enabled by
    // this method while the boss is still in the air.
    _groundLevelFollower->SetEnabled(true);
    // Stops the roar in case it outlasted the jump, before the landing sound begins.
    _atmosphere->Stop();
    _atmosphere->PlayAsync(AtmosphereSoundKind::ScorpionLand, false).Forget();
    const auto hitReact = _animationPresenter->HitReact(Hits::HitPlace::Undefined, true);
    // Started without being awaited, so the flinch and the shine are timed independently. If the
    // flinch ends after 1200 ms, the rage sounds then, while the surface still goes off at 3000
    // ms.
    RageAfterAsync(hitReact->Finished()).Forget();
    auto shining = Async::Delay(ElectricSurfaceMilliseconds, _scopeToken);
    co_await shining;
    _scorpionBossPresenter->ShowElectricSurface(false);
}

// The task is taken by value, so the coroutine holds it itself and does not depend on the caller's
// locals while it waits.
Async::Task<> ScorpionBossPlayerHandler::RageAfterAsync(Async::Task<> hitReactFinished) {
    co_await hitReactFinished;
    // The scope may have ended during the flinch; in that case the shared atmosphere is neither
    // stopped nor given a new sound.
    if (_scopeToken.IsCancellationRequested()) {
        co_return;
    }
    _atmosphere->Stop();
    _atmosphere->PlayAsync(AtmosphereSoundKind::ScorpionRageLong, false).Forget();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Players
