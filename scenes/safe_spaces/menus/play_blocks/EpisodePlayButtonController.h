#pragma once

#include <memory>
#include <optional>

#include "app/texts/TextKey.h"
#include "app/ui/buttons/ButtonClick.h"
#include "app/ui/buttons/KavuButtonController.h"
#include "app/ui/screens/ScreenController.h"
#include "app/ui/texts/KavuTextController.h"
#include "core/di/KavuComponent.h"
#include "platform/async/Task.h"
#include "scenes/safe_spaces/menus/episodes/EpisodePlayButton.h"

namespace Kavu::Brask::SafeSpaces::Menus::PlayBlocks {

// One episode slot of the main menu: a button with an optional title, on a small screen of its own.
class EpisodePlayButtonController : public Core::DI::Components::KavuComponent {
public:
    // Set by content; the title text may be missing.
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _button;
    std::shared_ptr<Application::UI::Texts::KavuTextController> _titleText;

    // An absent record hides the slot: its object is deactivated.
    void Setup(const std::optional<Episodes::EpisodePlayButton>& episodePlayButton);
    // True when the click wait ends as Clicked, false when a cancel or a newer wait ends it.
    Platform::Async::Task<bool> ShowAsync(bool value);
    Platform::Async::Task<Application::UI::Buttons::ButtonClick> AwaitClickAsync();
    Platform::Async::Task<> SetTextAsync(Application::Texts::TextKey key);
    // What a tap on the slot touches.
    const Application::UI::Buttons::KavuButtonController& TapTarget() const { return Button(); }

    void OnWake() override;
    void OnDestroy() override;

private:
    Application::UI::Buttons::KavuButtonController& Button() const;
    Application::UI::Screens::ScreenController& Screen() const;

    std::shared_ptr<Application::UI::Screens::ScreenController> _screenController;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::PlayBlocks
