/*
 * Joins the settings menu to the progress storage and the application launcher. Inject lists the
 * constructor's parameters by type and in the same order, so a changed constructor needs a changed
 * Inject. ShowAsync does the work with members that are set in the constructor and not reassigned.
 */
#pragma once

#include <memory>

#include "app/IApplicationLauncher.h"
#include "app/audio/providers/IAudioSettingsProvider.h"
#include "app/progresses/storages/IProgressStorage.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/safe_spaces/menus/settings/controllers/ISettingsMenuController.h"
#include "scenes/safe_spaces/menus/settings/presenters/ISettingsMenuPresenter.h"

namespace Kavu::Brask::SafeSpaces::Menus::Settings::Presenters {

// A reset asks for no confirmation: the progress file goes, and the start-up begins a fresh game.
class SettingsMenuPresenter : public virtual ISettingsMenuPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ISettingsMenuPresenter>;
    using Inject = Platform::DI::Args<std::shared_ptr<Controllers::ISettingsMenuController>,
                                      std::shared_ptr<Application::Progresses::Storages::IProgressStorage>,
                                      std::shared_ptr<Application::IApplicationLauncher>,
                                      Platform::DI::Func<Application::Audio::Providers::IAudioSettingsProvider>>;

    SettingsMenuPresenter(std::shared_ptr<Controllers::ISettingsMenuController> settingsMenuController,
                          std::shared_ptr<Application::Progresses::Storages::IProgressStorage> progressStorage,
                          std::shared_ptr<Application::IApplicationLauncher> applicationLauncher,
                          Platform::DI::Func<Application::Audio::Providers::IAudioSettingsProvider> audioSettings);

    // Can be called again for each opening, as no answer is kept between calls. After a reset the
    // task ends with the launch done, when this object may already be gone.
    Platform::Async::Task<> ShowAsync() override;

private:
    std::shared_ptr<Controllers::ISettingsMenuController> _settingsMenuController;
    std::shared_ptr<Application::Progresses::Storages::IProgressStorage> _progressStorage;
    // Shared, so ShowAsync can copy it into its own frame and go on after the presenter is gone.
    std::shared_ptr<Application::IApplicationLauncher> _applicationLauncher;
    // A factory, not a provider: each call asks for the provider to use for that opening.
    Platform::DI::Func<Application::Audio::Providers::IAudioSettingsProvider> _audioSettings;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Settings::Presenters
