/*
 * Connects the ads scheduler, which knows whether an interstitial is due and how to show it, with
 * the hub's TV set, camera and screen fade. The presenter makes no decision of its own about when
 * an ad is due and keeps no state between calls. What it adds is the order of the steps and the
 * time given to each.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/ads/presenters/IAdsPresenter.h"
#include "app/ads/schedulers/IAdsScheduler.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/ITvSetPresenter.h"
#include "scenes/safe_spaces/cameras/ISafeSpaceCameraPresenter.h"

namespace Kavu::Brask::Application::Ads::Presenters {

// The hub plays a due interstitial as a broadcast on its TV set. Its waits end with the hub's scope.
class SafeSpaceAdsPresenter : public virtual IAdsPresenter, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Schedulers::IAdsScheduler>, std::shared_ptr<ITvSetPresenter>,
                                      std::shared_ptr<SafeSpaces::Cameras::ISafeSpaceCameraPresenter>,
                                      std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController>,
                                      Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IAdsPresenter>;

    // How long the TV plays its advert, in milliseconds, before the camera starts to move.
    static constexpr std::int64_t TvAdsMs = 4000;
    // How long the camera rests on the TV set, in milliseconds, counted from the end of its move
    // to the start of the fade.
    static constexpr std::int64_t TvCameraMs = 2000;

    SafeSpaceAdsPresenter(std::shared_ptr<Schedulers::IAdsScheduler> adsScheduler,
                          std::shared_ptr<ITvSetPresenter> tvSetPresenter,
                          std::shared_ptr<SafeSpaces::Cameras::ISafeSpaceCameraPresenter> cameraPresenter,
                          std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController,
                          Platform::Async::CancellationToken token);

    // Completes after the camera is back at its standard view, so a caller that awaits it resumes
    // with the hub restored.
    Platform::Async::Task<> TryShowIntAsync() override;

private:
    std::shared_ptr<Schedulers::IAdsScheduler> _adsScheduler;
    std::shared_ptr<ITvSetPresenter> _tvSetPresenter;
    std::shared_ptr<SafeSpaces::Cameras::ISafeSpaceCameraPresenter> _cameraPresenter;
    std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> _fadingScreenController;
    // Passed to the two delays only; the camera, the fade and the show itself do not receive it.
    Platform::Async::CancellationToken _token;
};

}  // namespace Kavu::Brask::Application::Ads::Presenters
