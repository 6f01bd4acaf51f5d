#include "scenes/GiantLookCutsceneScenario.h"

#include "scenes/hospital_ward/persons/IHospitalWardGirlPresenter.h"

namespace Kavu::Brask {

namespace Async = Kavu::Platform::Async;

Async::Task<> GiantLookCutsceneScenario::PlayAsyncInternal() {
    co_await FadingScreenController().HideAsync();
    co_await DelayAsync(BeforeWindowMs);
    SilenceAtWindowAsync().Forget();
    co_await DelayAsync(AfterWindowMs);
}

Async::Task<> GiantLookCutsceneScenario::SilenceAtWindowAsync() {
    co_await CameraPresenter().SetWindowCameraAsync();
    if (IsDisposed()) {
        // The camera settled after the ward's scope ended: its sounds and the girl are gone.
        co_return;
    }
    SoundController().Stop();
    HospitalWardController().GetGirlPresenter()->Mute();
}

}  // namespace Kavu::Brask
