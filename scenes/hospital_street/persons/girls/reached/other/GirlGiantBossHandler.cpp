/*
 * Plays the meeting of the girl and the giant as one coroutine whose steps wait on the camera, on
 * the distance and on the animations in turn. Steps that must overlap are started without being
 * awaited, and an awaited step holds back all that follow. The scope token is given to the
 * distance wait only.
 */
#include "scenes/hospital_street/persons/girls/reached/other/GirlGiantBossHandler.h"

#include <utility>

#include "core/utils/types/CheckedCast.h"
#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "scenes/hospital_street/persons/giants/IGiant.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Reached::Other {

GirlGiantBossHandler::GirlGiantBossHandler(
    std::shared_ptr<ChaserProvider> girlChaserProvider,
    Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer> playerFunc,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Gameplay::Gaps::IGapAwaiter> gapAwaiter,
    std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController,
    std::shared_ptr<Cameras::Presenters::IGirlHospitalStreetCameraPresenter> girlCameraPresenter,
    std::shared_ptr<Chasers::IGirlChaserImpl> girlChaser,
    std::shared_ptr<Gameplay::Items::Persons::IPersonPresenterImpl> personPresenter,
    std::shared_ptr<HospitalStreet::Cameras::Presenters::IHospitalStreetCameraPresenter> streetCameraPresenter,
    Platform::Async::CancellationToken scopeToken)
    : _girlChaserProvider(std::move(girlChaserProvider)),
      _playerFunc(std::move(playerFunc)),
      _animationPresenter(std::move(animationPresenter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _fadingScreenController(std::move(fadingScreenController)),
      _girlCameraPresenter(std::move(girlCameraPresenter)),
      _girlChaser(std::move(girlChaser)),
      _personPresenter(std::move(personPresenter)),
      _streetCameraPresenter(std::move(streetCameraPresenter)),
      _scopeToken(std::move(scopeToken)) {}

Platform::Async::Task<> GirlGiantBossHandler::HandleAsync(
    std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>> nextItem) {
    const auto giant = Core::Utils::Types::CheckedCast<Giants::IGiant>(nextItem);
    // Leaving here comes before any effect: the camera stays as it was, no chaser is registered
    // and this handler does not lift the cover.
    if (!giant->IsAlive()) {
        co_return;
    }
    auto settled = _streetCameraPresenter->SetGiantAttacksGirlCameraAsync();
    // The cover is lifted only further down, so the camera has settled before the street is shown.
    co_await settled;
    // Registered well before SaveGirlAsync is called below, so the chaser is already known by the
    // time the player can act.
    _girlChaserProvider->StartChasing(_girlChaser);
    // These three run side by side with the distance wait. Awaiting the giant or the girl here
    // would hold up the check that has to notice how close they are.
    giant->PlayAsync().Forget();
    _personPresenter->PlayAsync().Forget();
    _fadingScreenController->HideAsync().Forget();
    // Holds the scene until the giant is nearer than GapToGiant: at a distance of 1.5 the wait
    // goes on, at 1.2 it ends and the camera turns.
    auto close = _gapAwaiter->AwaitGapAsync(std::make_shared<Gameplay::Gaps::LessThanGapInterval>(GapToGiant), giant,
                                            _scopeToken);
    co_await close;
    _girlCameraPresenter->SetGiantTurnsToPlayerCamera();
    // The player is looked up at this moment and not when the handler is built.
    _playerFunc()->SaveGirlAsync();
    // The turn is started here but awaited later, so that her own animation begins while the giant
    // is still turning.
    auto turned = giant->StartTurnAnimationAsync();
    _animationPresenter->Fail(false);
    co_await turned;
    auto stumbled = _animationPresenter->Fail(false)->Finished();
    co_await stumbled;
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Reached::Other
