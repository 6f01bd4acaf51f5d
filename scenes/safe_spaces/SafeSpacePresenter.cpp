/*
 * Runs one visit to the hub: set-up, a due story scene, an ad attempt, then the menu until an
 * episode is picked and loaded. Taps on the TV set run beside this path as detached channel
 * switches. The two meet in the subscription id and the flags _switching and _inSettings, which
 * decide whether taps are taken. The token kept from the start tells, after a wait that may have
 * unloaded the hub, whether to go on.
 */
#include "scenes/safe_spaces/SafeSpacePresenter.h"

#include <utility>

#include "core/utils/logs/GameLog.h"
#include "platform/async/Waits.h"

namespace Kavu::Brask::SafeSpaces {

namespace Async = Kavu::Platform::Async;
using Application::Episodes::Configs::Base::EpisodeKind;
using Menus::Main::MainMenuItemSelected;

Async::Task<> SafeSpacePresenter::StartAsync(Async::CancellationToken token) {
    _token = std::move(token);
    co_await _parts.cameraPresenter->SetStandardCameraAsync();
    const auto playthrough = _parts.playthroughProvider();
    _parts.adsManager->EnableAdsAsync().Forget();
    const auto episodesToSelect = playthrough->GetEpisodesToSelect();
    co_await _parts.mainMenuController->SetupEpisodePlayButtonsAsync(episodesToSelect);
    _parts.playerPresenter->PlayAsync().Forget();
    co_await _parts.cutscenePresenter->ForceShowCutsceneAsync();
    // A due story scene has loaded the ward in place of the hub.
    _token.ThrowIfCancellationRequested();
    co_await _parts.adsPresenter->TryShowIntAsync();
    co_await Async::Delay(SettleMs, _token);
    _parts.musicPlayer->PlayAsync(Application::Audio::Music::MusicKind::SafeSpace, true).Forget();
    _parts.scorePresenter->ShowScore();
    SubscribeTvSet();
    auto answer = co_await ShowMenuAsync(episodesToSelect);
    // An answer without an episode shows the menu again: None, None and then an episode make three
    // menus, one before the loop and two in it.
    while (answer.EpisodeKind() == EpisodeKind::None) {
        answer = co_await ShowMenuAsync(episodesToSelect);
    }
    _parts.musicPlayer->Stop();
    co_await LoadSelectedEpisodeAsync(answer.EpisodeKind());
}

Async::Task<MainMenuItemSelected> SafeSpacePresenter::ShowMenuAsync(
    Menus::Episodes::EpisodesToSelect episodesToSelect) {
    const auto answer = co_await _parts.mainMenuController->AwaitUserInput(std::move(episodesToSelect));
    if (answer.IsSettings()) {
        co_await HandleSettingAsync();
    } else if (answer.IsUpgrade()) {
        // Awaited, so the upgrade menu opens only after the player has stood up; for an episode
        // the rise runs beside the loading.
        co_await _parts.playerPresenter->StandUpAsync();
        co_await _parts.upgradeMenuPresenter->ShowAsync();
    } else {
        _parts.playerPresenter->StandUpAsync().Forget();
    }
    co_return answer;
}

Async::Task<> SafeSpacePresenter::HandleSettingAsync() {
    UnsubscribeTvSet();
    // A channel switch may still be running and end while the menu is open; this flag keeps it
    // from taking taps again.
    _inSettings = true;
    co_await _parts.settingsMenuPresenter->ShowAsync();
    co_await _parts.progressStorage->SaveAsync(_parts.progressProvider->GetProgress());
    // Cleared before the subscription below, which would otherwise refuse.
    _inSettings = false;
    // After a reset the start-up has unloaded the hub: the visit ends here, cancelled.
    _token.ThrowIfCancellationRequested();
    SubscribeTvSet();
}

Async::Task<> SafeSpacePresenter::LoadSelectedEpisodeAsync(EpisodeKind kind) {
    _parts.scoreDisplayController->ShowAsync(false).Forget();
    // The load waits for the fade, while the score display changes beside it.
    co_await _parts.fadingScreenController->ShowAsync();
    co_await _parts.episodeManager()->LoadEpisodeGameplayAsync(kind);
}

void SafeSpacePresenter::OnTvSetClicked() {
    // Taps stay off until the switch ends, so a second tap cannot start another one.
    UnsubscribeTvSet();
    _switching = true;
    SwitchChannelAsync().Forget();
}

Async::Task<> SafeSpacePresenter::SwitchChannelAsync() {
    co_await _parts.tvSetChannelSwitcher->SwitchChannelAsync();
    _switching = false;
    // A switch that played a story scene has unloaded the hub.
    if (!_token.IsCancellationRequested()) {
        SubscribeTvSet();
    }
}

// Whichever of a switch and the settings menu ends last takes taps again.
void SafeSpacePresenter::SubscribeTvSet() {
    // Say a switch is running when the settings open: its end finds _inSettings set and leaves
    // taps off, and the menu's close then subscribes. The id check keeps a repeated call from
    // subscribing twice.
    if (!_tvSetClick && !_switching && !_inSettings) {
        _tvSetClick = _parts.tvSetController->Clicked().Subscribe(
            Platform::Engine::BindWeak(this, &SafeSpacePresenter::OnTvSetClicked));
        RecordTvSetTaps(true);
    }
}

void SafeSpacePresenter::UnsubscribeTvSet() {
    // The exchange takes the id and empties the field in one step, so a call with taps already
    // off, as when the settings open during a switch, does nothing.
    if (const auto id = std::exchange(_tvSetClick, std::nullopt)) {
        _parts.tvSetController->Clicked().Unsubscribe(*id);
        RecordTvSetTaps(false);
    }
}

void SafeSpacePresenter::RecordTvSetTaps(bool taken) const {
    // Both callers record inside their own check, so only a real change is logged.
    Kavu::Brask::Core::Utils::Logs::GameLog::Record(_parts.tvSetController->TapPath(), TvSetTapsVerb,
                                                    {{"taken", taken ? "True" : "False"}});
}

}  // namespace Kavu::Brask::SafeSpaces
