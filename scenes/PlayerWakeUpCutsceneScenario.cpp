/*
 * Plays the waking scene by mixing awaited steps, which set its pace, with forgotten ones that run
 * alongside.
 */
#include "scenes/PlayerWakeUpCutsceneScenario.h"

#include "scenes/hospital_ward/persons/IHospitalWardGirlPresenter.h"
#include "scenes/hospital_ward/persons/IHospitalWardPlayerPresenter.h"

namespace Kavu::Brask {

namespace Async = Kavu::Platform::Async;

Async::Task<> PlayerWakeUpCutsceneScenario::PlayAsyncInternal() {
    // Done before the fade lifts, so the girl is not seen vanishing.
    HospitalWardController().GetGirlPresenter()->Hide();
    co_await FadingScreenController().HideAsync();
    // Not awaited, so the three seconds count from the start of the call.
    SoundController().HelpAsync().Forget();
    co_await DelayAsync(BeforeGetUpMs);
    HospitalWardController().GetPlayerPresenter()->GetUpAsync().Forget();
    co_await CameraPresenter().SetSurgeonInstrumentsCameraAsync();
    co_await DelayAsync(AfterInstrumentsMs);
}

}  // namespace Kavu::Brask
