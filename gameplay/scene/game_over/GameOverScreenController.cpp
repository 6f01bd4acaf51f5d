/*
 * Turns two buttons into one awaited yes-or-no answer. AwaitReplayAsync keeps a completion source
 * in _answer, reveals the screen in timed steps, arms both buttons and then waits on the source.
 * OnDestroy shares that source and the cancellation token, and uses them to end whichever wait is
 * open when the object goes away.
 */
#include "gameplay/scene/game_over/GameOverScreenController.h"

#include "app/ui/menus/MenuOffer.h"

#include <string>
#include <utility>

#include "animation/utils/UiGroupExtensions.h"
#include "app/ui/buttons/AwaitClickAsyncExtensions.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Kavu::Brask::Gameplay::GameOver {

using Application::UI::Buttons::AwaitClickAsyncExtensions;
using Core::Animations::Utils::UiGroupExtensions;

// The token ends a running delay and the source ends a wait for a click. The exchange empties
// _answer before cancelling, so code resumed by the cancellation finds no open question.
void GameOverScreenController::OnDestroy() {
    _destroyed.Cancel();
    if (auto answer = std::exchange(_answer, std::nullopt)) {
        answer->TrySetCanceled();
    }
    _noButton.reset();
    _yesButton.reset();
    _gameOverText.reset();
    _tryAgainScreen.reset();
}

// Checks a content field at the moment of use, not at start: a missing yes button throws only
// after the fade-in and the delay.
template <class T>
T& GameOverScreenController::Ref(const std::shared_ptr<T>& field, const char* name) const {
    if (!field) {
        throw Platform::Engine::MissingReferenceError(std::string("The ") + name + " of " + SceneObject().Name() +
                                                      " is not set");
    }
    return *field;
}

Platform::Async::Task<bool> GameOverScreenController::AwaitReplayAsync() {
    Platform::Async::CompletionSource<bool> answer;
    // The member copy lets OnDestroy reach the same answer that the click callbacks complete
    // through their own copies.
    _answer = answer;
    // Hidden before activation, so the screen does not flash at full strength before its fade-in.
    UiGroupExtensions::Hide(this);
    SceneObject().SetActive(true);
    co_await Platform::Tween::ToTask(UiGroupExtensions::FadeIn(this, FadeInSeconds));
    // Buttons are armed only after this wait, about 2.5 seconds from the start (1.0 s fade plus
    // 1500 ms), so an earlier click does not count as an answer.
    co_await Platform::Async::Delay(ButtonsDelayMs, _destroyed.Token());
    // Both waits run side by side; the source keeps the first answer.
    AwaitClickAsyncExtensions::OnClick(Ref(_yesButton, "yes button").AwaitClickAsync(true),
                                       [answer]() mutable { answer.TrySetResult(true); });
    AwaitClickAsyncExtensions::OnClick(Ref(_noButton, "no button").AwaitClickAsync(true),
                                       [answer]() mutable { answer.TrySetResult(false); });
    // The buttons are already armed here; a click during this fade or the next screen's opening is
    // kept by the source until the await below.
    co_await Platform::Tween::ToTask(
        UiGroupExtensions::FadeOut(&Ref(_gameOverText, "game-over text"), HeadlineFadeOutSeconds));
    co_await Ref(_tryAgainScreen, "try-again screen").ShowAsync(true);
    Application::UI::Menus::MenuOffer(SceneObject(), Application::UI::Menus::MenuOffer::GameOver)
        .Add(Application::UI::Menus::MenuOffer::Replay, Ref(_yesButton, "yes button"))
        .Add(Application::UI::Menus::MenuOffer::LeaveToHub, Ref(_noButton, "no button"))
        .Record();
    const bool replay = co_await answer.GetTask();
    co_await Ref(_tryAgainScreen, "try-again screen").ShowAsync(false);
    co_return replay;
}

}  // namespace Kavu::Brask::Gameplay::GameOver
