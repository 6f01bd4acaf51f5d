#pragma once

#include <memory>

#include "app/audio/providers/IAudioSettingsProvider.h"
#include "platform/async/Task.h"
#include "scenes/safe_spaces/menus/settings/SettingsMenuItemKind.h"

namespace Kavu::Brask::SafeSpaces::Menus::Settings::Controllers {

struct ISettingsMenuController {
    virtual ~ISettingsMenuController() = default;

    // Shows the stored volumes, moves them with the sliders while open and answers `Cancel` or `ResetProgress`,
    // the first click winning.
    virtual Platform::Async::Task<SettingsMenuItemKind> AwaitUserInputAsync(
        std::shared_ptr<Application::Audio::Providers::IAudioSettingsProvider> audioSettingsProvider) = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Settings::Controllers
