/*
 * Turns presses of an engine button into an awaitable result. AwaitClickAsync stores a completion
 * source and reveals the button; a press then runs OnClick and HandleClickAsync, which plays a
 * punch and answers the source through Complete. Cancel, a newer wait and OnDestroy can also end
 * the wait, so each takes the source out of the member before answering it. OnWake must run first,
 * since it subscribes to the press.
 */
#include "app/ui/buttons/NoSoundButtonController.h"

#include <exception>
#include <utility>

#include "animation/utils/UIComponentExtensions.h"
#include "app/ui/texts/KavuTextController.h"
#include "core/utils/logs/KavuException.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Kavu::Brask::Application::UI::Buttons {

using Core::Animations::Utils::UIComponentExtensions;

void NoSoundButtonController::OnWake() {
    UIComponentExtensions::ScaleHide(UIComponentExtensions::Rect(Button()));
    Button().SetInteractable(false);
    Button().OnClick().Subscribe(Platform::Engine::BindWeak(this, &NoSoundButtonController::OnClick));
    // Kept as a string so that an error raised after the scale-in can name the button without
    // asking the scene object.
    _origin = SceneObject().Name();
    _enabled = true;
}

void NoSoundButtonController::OnDestroy() {
    // An open wait must not outlive the button unanswered.
    if (auto pending = std::exchange(_completionSource, std::nullopt)) {
        // Destruction cancels the task itself, while Cancel and a newer wait end it with the
        // ordinary result Canceled.
        pending->TrySetCanceled();
    }
    _button.reset();
    _text.reset();
}

Platform::UI::Button& NoSoundButtonController::Button() const {
    if (!_button) {
        throw Platform::Engine::MissingReferenceError("The button of " + SceneObject().Name() + " is not set");
    }
    return *_button;
}

Platform::Async::Task<ButtonClick> NoSoundButtonController::AwaitClickAsync(bool animate) {
    // The local handle lets this call see that its own wait has ended even after the member was
    // emptied or given to a newer wait.
    const Platform::Async::CompletionSource<ButtonClick> source;
    auto replaced = std::exchange(_completionSource, source);
    if (replaced) {
        replaced->TrySetResult(ButtonClick::Canceled);
    }
    if (animate) {
        co_await UIComponentExtensions::ScaleIn(UIComponentExtensions::Rect(Button()));
    } else {
        UIComponentExtensions::ScaleShow(UIComponentExtensions::Rect(Button()));
    }
    // A click, a cancel or a newer wait during the scale-in has ended this wait: the button stays as they left it.
    if (!source.IsCompleted()) {
        try {
            Button().SetInteractable(true);
        } catch (const std::exception& exception) {
            throw Core::Utils::Logs::KavuException(exception.what()).SetData("Origin", _origin);
        }
    }
    co_return co_await source.GetTask();
}

void NoSoundButtonController::Cancel() {
    Button().SetInteractable(false);
    UIComponentExtensions::ScaleOut(UIComponentExtensions::Rect(Button())).Forget();
    Complete(ButtonClick::Canceled);
}

void NoSoundButtonController::SetText(Application::Texts::TextKey textKey) {
    if (!_text) {
        throw Platform::Engine::MissingReferenceError("The text of " + SceneObject().Name() + " is not set");
    }
    _text->SetText(textKey);
}

void NoSoundButtonController::OnClick() {
    HandleClickAsync().Forget();
}

Platform::Async::Task<> NoSoundButtonController::HandleClickAsync() {
    // Stays off for the whole punch, so a second press cannot start another handling; only the
    // disabled branch turns it on again here.
    Button().SetInteractable(false);
    const auto punch = Platform::Tween::PunchScale(UIComponentExtensions::Rect(Button()),
                                                   Platform::Engine::Vector3::Up() * 0.3f, 0.2f, 10, 1.0f);
    co_await punch->ToTask();
    // The object may be destroyed during the punch, and Button() would then throw because
    // OnDestroy dropped the reference.
    if (!IsAlive()) {
        co_return;
    }
    // Read after the punch, so a SetEnabled call made while it plays decides how this press
    // counts.
    if (_enabled) {
        UIComponentExtensions::ScaleOut(UIComponentExtensions::Rect(Button())).Forget();
        Complete(ButtonClick::Clicked);
    } else {
        Button().SetInteractable(true);
        OnDisabledClick();
    }
}

void NoSoundButtonController::Complete(ButtonClick click) {
    // Emptying the member first leaves it free for a continuation that opens a new wait. With no
    // wait open this does nothing.
    if (auto pending = std::exchange(_completionSource, std::nullopt)) {
        pending->TrySetResult(click);
    }
}

}  // namespace Kavu::Brask::Application::UI::Buttons
