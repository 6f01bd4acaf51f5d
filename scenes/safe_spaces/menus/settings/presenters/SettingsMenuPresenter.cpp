/*
 * Shows the settings menu and carries out its answer: a cancel just ends the call, a reset deletes
 * the progress and starts the application again.
 */
#include "scenes/safe_spaces/menus/settings/presenters/SettingsMenuPresenter.h"

#include <utility>

#include "platform/async/Cancellation.h"

namespace Kavu::Brask::SafeSpaces::Menus::Settings::Presenters {

SettingsMenuPresenter::SettingsMenuPresenter(
    std::shared_ptr<Controllers::ISettingsMenuController> settingsMenuController,
    std::shared_ptr<Application::Progresses::Storages::IProgressStorage> progressStorage,
    std::shared_ptr<Application::IApplicationLauncher> applicationLauncher,
    Platform::DI::Func<Application::Audio::Providers::IAudioSettingsProvider> audioSettings)
    : _settingsMenuController(std::move(settingsMenuController)),
      _progressStorage(std::move(progressStorage)),
      _applicationLauncher(std::move(applicationLauncher)),
      _audioSettings(std::move(audioSettings)) {}

Platform::Async::Task<> SettingsMenuPresenter::ShowAsync() {
    // The provider is fetched anew for each opening, by calling the factory here and not in the
    // constructor.
    const auto answer = co_await _settingsMenuController->AwaitUserInputAsync(_audioSettings());
    if (answer != SettingsMenuItemKind::ResetProgress) {
        co_return;
    }
    // The presenter is the hub's and goes with it while the start-up runs: keep what the start-up needs.
    const auto launcher = _applicationLauncher;
    // Awaited before the launch, so the start-up does not run while the old progress is still
    // being deleted.
    co_await _progressStorage->DeleteAsync();
    // A default token, not one tied to the hub, which goes away while the start-up runs.
    co_await launcher->StartAsync(Platform::Async::CancellationToken());
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::Settings::Presenters
