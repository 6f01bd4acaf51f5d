/*
 * Turns the hub's wishes into station requests on the controller, with a spell of noise before the
 * playthrough's station and before a cutscene's switch-off.
 */
#include "scenes/safe_spaces/tv_sets/TvSetPresenter.h"

#include <utility>

#include "platform/async/Waits.h"
#include "scenes/safe_spaces/tv_sets/PlaythroughTvStations.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

namespace Async = Kavu::Platform::Async;

TvSetPresenter::TvSetPresenter(
    std::shared_ptr<ITvSetController> tvSetController,
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProvider,
    Async::CancellationToken token)
    : _tvSetController(std::move(tvSetController)),
      _playthroughProvider(std::move(playthroughProvider)),
      _token(std::move(token)) {}

TvStationKind TvSetPresenter::CurrentStation() const {
    // The provider is asked on each call, so the station follows the player's progress.
    return GetTvStationKind(_playthroughProvider()->Playthrough());
}

Async::Task<> TvSetPresenter::ShowActualAsync() {
    // The station is chosen before the noise begins; a playthrough change during that second does
    // not alter it.
    return ShowAfterNoiseAsync(CurrentStation());
}

Async::Task<> TvSetPresenter::ShowAfterNoiseAsync(TvStationKind tvStationKind) {
    ShowNoise();
    co_await Async::Delay(NoiseMs, _token);
    _tvSetController->ShowTVStation(tvStationKind);
}

void TvSetPresenter::ShowCutscene() {
    // Goes straight to the station, with no noise first.
    _tvSetController->ShowTVStation(CurrentStation());
}

Async::Task<> TvSetPresenter::TurnOffCutsceneAsync() {
    ShowNoise();
    co_await Async::Delay(NoiseMs, _token);
    // Awaited, so the task also covers the knob sound.
    co_await _tvSetController->TurnOffAsync();
}

}  // namespace Kavu::Brask::SafeSpaces::TvSets
