#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "platform/async/Cancellation.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"
#include "platform/engine/Light.h"
#include "platform/ui/VideoPlayer.h"
#include "scenes/safe_spaces/tv_sets/ITvSetController.h"
#include "scenes/safe_spaces/tv_sets/TvStation.h"
#include "timing/input/controllers/ItemUserInputController.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

// The hub's TV set. It plays on the audio source controller of its own object, taken at its wake, when its light
// goes off. Station requests are not queued: each new request (and a switch-off) supersedes the ones still
// preparing their video, so a slow earlier switch never overrides a later one.
class TvSetController : public Core::DI::Components::KavuComponent, public virtual ITvSetController {
public:
    using Interfaces = Platform::DI::List<ITvSetController>;

    // Set by content.
    std::vector<TvStation> tvStations;
    std::shared_ptr<Platform::Engine::Light> light;
    std::shared_ptr<Platform::UI::VideoPlayer> videoPlayer;
    std::shared_ptr<Gameplay::Timings::Input::Controllers::ItemUserInputController> userInputController;
    std::shared_ptr<const Platform::Audio::AudioClip> knobSound;

    void ShowTVStation(TvStationKind currentTVStationKind) override;
    Platform::Async::Task<> TurnOffAsync() override;
    Platform::Engine::EventView<> Clicked() override { return userInputController->ButtonClicked(); }
    std::string TapPath() const override;

    void OnWake() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> ShowTvStationAsync(TvStation station, std::uint64_t request);
    bool Superseded(std::uint64_t request) const { return request != _request; }
    Platform::Async::Task<> PlayKnobAsync();

    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
    // The station showing; empty while the set is off.
    std::optional<TvStationKind> _currentTVStationKind;
    // The station of the latest request, showing or still preparing.
    std::optional<TvStationKind> _requestedTVStationKind;
    std::uint64_t _request = 0;
    Platform::Async::CancellationSource _destroyed;
};

}  // namespace Kavu::Brask::SafeSpaces::TvSets
