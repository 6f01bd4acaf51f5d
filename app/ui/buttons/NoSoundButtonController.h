#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/texts/TextKey.h"
#include "app/ui/buttons/ButtonClick.h"
#include "core/di/KavuComponent.h"
#include "core/utils/ICanBeEnabled.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/ui/Button.h"

namespace Kavu::Brask::Application::UI::Texts {
class KavuTextController;
}

namespace Kavu::Brask::Application::UI::Buttons {

// A button that can be awaited. It is collapsed and non-interactable except while a wait is open, and serves one
// wait at a time: a newer wait ends the older one with Canceled.
class NoSoundButtonController : public Core::DI::Components::KavuComponent, public virtual Core::Utils::ICanBeEnabled {
public:
    using Interfaces = Platform::DI::List<Core::Utils::ICanBeEnabled>;

    std::shared_ptr<Platform::UI::Button> _button;
    std::shared_ptr<Texts::KavuTextController> _text;

    // Shows the button (scaling it in over 0.25 s when `animate`), makes it interactable and completes with the
    // click or the cancel that ends this wait.
    Platform::Async::Task<ButtonClick> AwaitClickAsync(bool animate);
    void Cancel();
    void SetText(Application::Texts::TextKey textKey);

    // A disabled button still takes presses; they punch it and reach OnDisabledClick, and the wait stays open.
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }

    void OnWake() override;
    void OnDestroy() override;

protected:
    // The handling of one press of the engine button.
    virtual void OnClick();
    virtual void OnDisabledClick() {}

    Platform::UI::Button& Button() const;

private:
    Platform::Async::Task<> HandleClickAsync();
    void Complete(ButtonClick click);

    std::string _origin;
    std::optional<Platform::Async::CompletionSource<ButtonClick>> _completionSource;
    bool _enabled = true;
};

}  // namespace Kavu::Brask::Application::UI::Buttons
