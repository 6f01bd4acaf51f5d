/*
 * Declares the layer between the hub's flows and the TV set's controller, which chooses stations
 * and times the noise while the controller handles video, light and sound. It keeps no record of
 * what is showing, so callers must track whether the set is on.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "platform/async/Cancellation.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/ITvSetPresenter.h"
#include "scenes/safe_spaces/tv_sets/ITvSetController.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

// The TV set as the hub's flows use it. Its waits end with the hub's scope.
class TvSetPresenter : public virtual ITvSetPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ITvSetPresenter>;
    using Inject = Platform::DI::Args<std::shared_ptr<ITvSetController>,
                                      Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider>,
                                      Platform::Async::CancellationToken>;

    // How long the noise is requested before the next step; the video's own preparation time falls
    // within it.
    static constexpr std::int64_t NoiseMs = 1000;

    TvSetPresenter(std::shared_ptr<ITvSetController> tvSetController,
                   Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProvider,
                   Platform::Async::CancellationToken token);

    // Throws for a playthrough without a station before anything shows.
    Platform::Async::Task<> ShowActualAsync() override;
    // Returns before the video is prepared, and throws for a playthrough without a station.
    void ShowCutscene() override;
    void ShowAds() override { _tvSetController->ShowTVStation(TvStationKind::Ads); }
    // None is a station with its own entry, not the off state: the set still counts as on.
    void ShowNoise() override { _tvSetController->ShowTVStation(TvStationKind::None); }
    Platform::Async::Task<> TurnOffCutsceneAsync() override;
    Platform::Async::Task<> TurnOffAsync() override { return _tvSetController->TurnOffAsync(); }

private:
    TvStationKind CurrentStation() const;
    // The noise and the station are two separate requests, so the second supersedes the first if
    // its video is still preparing.
    Platform::Async::Task<> ShowAfterNoiseAsync(TvStationKind tvStationKind);

    std::shared_ptr<ITvSetController> _tvSetController;
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> _playthroughProvider;
    // Given from outside, so this class can watch for cancellation but has no source of its own to
    // cancel.
    Platform::Async::CancellationToken _token;
};

}  // namespace Kavu::Brask::SafeSpaces::TvSets
