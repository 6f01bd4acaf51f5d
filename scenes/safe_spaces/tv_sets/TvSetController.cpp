/*
 * Shows stations on the TV set by preparing a video, then bringing sound and light in line with
 * it. A request passes through two checks, a quick one against the latest requested station and a
 * later one against the request counter after each wait. TurnOffAsync uses the same counter to
 * stop a show still in progress.
 */
#include "scenes/safe_spaces/tv_sets/TvSetController.h"

#include <algorithm>

#include "platform/async/Waits.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

namespace Async = Kavu::Platform::Async;

void TvSetController::OnWake() {
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
    light->SetEnabled(false);
}

// The set's collider is on its own object.
std::string TvSetController::TapPath() const {
    return SceneObject().Path();
}

void TvSetController::OnDestroy() {
    // Cancelled before the references are dropped, since a show waiting on the video would use
    // them when it resumed.
    _destroyed.Cancel();
    _audioSource.reset();
    light.reset();
    videoPlayer.reset();
    userInputController.reset();
}

void TvSetController::ShowTVStation(TvStationKind currentTVStationKind) {
    if (_requestedTVStationKind == currentTVStationKind) {
        return;
    }
    const auto station = std::find_if(tvStations.begin(), tvStations.end(), [&](const TvStation& candidate) {
        return candidate.tvStationKind == currentTVStationKind;
    });
    // A kind without a configured station is ignored before any state changes, so what is showing
    // carries on.
    if (station == tvStations.end()) {
        return;
    }
    _requestedTVStationKind = currentTVStationKind;
    // The counter is the request's identity: if request 3 is still preparing when request 4
    // arrives, 3 no longer equals it and stops at its next check.
    ShowTvStationAsync(*station, ++_request).Forget();
}

// The station is taken by value because the coroutine outlives the search that found it.
Async::Task<> TvSetController::ShowTvStationAsync(TvStation station, std::uint64_t request) {
    videoPlayer->SetClip(station.tvStationVideo);
    videoPlayer->Prepare();
    // Named first: a temporary with a destructor inside a co_await can be destroyed twice on g++ 12.
    auto prepared = Async::WaitUntil(
        [player = std::weak_ptr(videoPlayer)] {
            // The weak pointer keeps the poll from holding the player alive; a player that is gone
            // counts as not prepared.
            const auto live = player.lock();
            return live && live->IsPrepared();
        },
        _destroyed.Token());
    co_await prepared;
    if (Superseded(request)) {
        co_return;
    }
    videoPlayer->Play();
    // Empty means the set was off, so the knob sounds on switching on but not on changing from one
    // station to another.
    if (!_currentTVStationKind) {
        co_await PlayKnobAsync();
        // Checked again because a newer request or a switch-off may have come during the knob
        // sound.
        if (Superseded(request)) {
            co_return;
        }
    }
    _currentTVStationKind = station.tvStationKind;
    if (station.sound) {
        _audioSource->StopAndPlay(station.sound, true);
    } else {
        _audioSource->Stop();
    }
    light->SetEnabled(station.tvStationKind != TvStationKind::None);
}

Async::Task<> TvSetController::TurnOffAsync() {
    ++_request;
    // Cleared so that the same station can be asked for again after a switch-off instead of being
    // dropped as a repeat.
    _requestedTVStationKind.reset();
    _currentTVStationKind.reset();
    auto knob = PlayKnobAsync();
    light->SetEnabled(false);
    videoPlayer->Stop();
    // Returned rather than awaited, so the light and video go off without waiting for the knob
    // sound to end.
    return knob;
}

Async::Task<> TvSetController::PlayKnobAsync() {
    // The source may still hold a station's loop or an earlier knob: a busy source would refuse the play.
    _audioSource->Stop();
    return _audioSource->PlayAsync(knobSound, false);
}

}  // namespace Kavu::Brask::SafeSpaces::TvSets
