/*
 * Fills the label on its own object with text looked up by key. OnWake applies the configured key,
 * and later calls replace the text and bring the label to full size. Label() guards those later
 * calls, so they throw before wake and after destruction.
 */
#include "app/ui/texts/KavuTextController.h"

#include "animation/utils/UIComponentExtensions.h"
#include "app/texts/TextProvider.h"
#include "core/utils/logs/KavuException.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application::UI::Texts {

using Application::Texts::TextKey;
using Core::Animations::Utils::UIComponentExtensions;

KavuTextController::KavuTextController() : _textProvider(Application::Texts::TextProvider::Instance()) {}

void KavuTextController::OnWake() {
    _text = SceneObject().FindComponent<Platform::UI::TextLabel>();
    if (!_text) {
        throw Core::Utils::Logs::KavuException("Text component not found").SetData("Origin", SceneObject().Name());
    }
    _text->SetText(_textProvider->GetText(_key));
    // The label is collapsed, not disabled; the next SetText scales it back up.
    if (_key == TextKey::None) {
        UIComponentExtensions::ScaleHide(UIComponentExtensions::Rect(*_text));
    }
}

void KavuTextController::OnDestroy() {
    _text.reset();
}

Platform::UI::TextLabel& KavuTextController::Label() const {
    if (!_text) {
        throw Platform::Engine::MissingReferenceError("The text of " + SceneObject().Name() + " is gone");
    }
    return *_text;
}

void KavuTextController::SetText(TextKey key) {
    Label().SetText(_textProvider->GetText(key));
    UIComponentExtensions::ScaleShow(UIComponentExtensions::Rect(Label()));
}

// Not a coroutine: the text is already set when this returns, and a missing label throws straight
// at the caller instead of faulting the task.
Platform::Async::Task<> KavuTextController::SetTextAsync(TextKey key) {
    SetText(key);
    return UIComponentExtensions::ScaleIn(UIComponentExtensions::Rect(Label()));
}

}  // namespace Kavu::Brask::Application::UI::Texts
