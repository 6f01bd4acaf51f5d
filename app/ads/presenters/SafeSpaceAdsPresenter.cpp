/*
 * Plays a due interstitial as a fixed sequence: advert on the TV, camera to the set, fade, show,
 * and then fade and camera back in reverse order. Each step is awaited before the next begins, so
 * with waits of 4000 and 2000 ms the show is asked for 6 seconds or more after the call.
 */
#include "app/ads/presenters/SafeSpaceAdsPresenter.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Application::Ads::Presenters {

namespace Async = Kavu::Platform::Async;

SafeSpaceAdsPresenter::SafeSpaceAdsPresenter(
    std::shared_ptr<Schedulers::IAdsScheduler> adsScheduler, std::shared_ptr<ITvSetPresenter> tvSetPresenter,
    std::shared_ptr<SafeSpaces::Cameras::ISafeSpaceCameraPresenter> cameraPresenter,
    std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController,
    Async::CancellationToken token)
    : _adsScheduler(std::move(adsScheduler)),
      _tvSetPresenter(std::move(tvSetPresenter)),
      _cameraPresenter(std::move(cameraPresenter)),
      _fadingScreenController(std::move(fadingScreenController)),
      _token(std::move(token)) {}

Async::Task<> SafeSpaceAdsPresenter::TryShowIntAsync() {
    // Uses the answer stored at the last counted death; the network is not asked again here.
    if (!_adsScheduler->CanShowIntAfterDeath()) {
        co_return;
    }
    _tvSetPresenter->ShowAds();
    co_await Async::Delay(TvAdsMs, _token);
    co_await _cameraPresenter->SetTvSetCameraAsync();
    co_await Async::Delay(TvCameraMs, _token);
    co_await _fadingScreenController->ShowAsync();
    // Switched behind the fade, so the TV already shows noise when the screen clears.
    _tvSetPresenter->ShowNoise();
    co_await _adsScheduler->TryShowIntAfterDeathAsync();
    // The scheduler's task carries no result, so the way back is the same whether or not an
    // interstitial was shown.
    co_await _fadingScreenController->HideAsync();
    co_await _cameraPresenter->SetStandardCameraAsync();
}

}  // namespace Kavu::Brask::Application::Ads::Presenters
