/*
 * Drives one text label as a score counter, with a sound and a tween for each animated change.
 * OnWake has to find the audio source before an animated count runs, since both counts start by
 * playing a sound through AudioSource(), which throws on an empty pointer. Both also hand their
 * tween to Replace, so _count refers to the latest one started.
 */
#include "app/scores/ScoreDisplayController.h"

#include <string>
#include <utility>

#include "animation/utils/UIComponentExtensions.h"
#include "animation/utils/UiGroupExtensions.h"
#include "core/utils/logs/KavuException.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Kavu::Brask::Application::Scores {

using Core::Animations::Utils::UIComponentExtensions;
using Core::Animations::Utils::UiGroupExtensions;

void ScoreDisplayController::OnWake() {
    _audioSource = SceneObject().FindComponent<Audio::KavuAudioSourceController>();
    if (!_audioSource) {
        throw Core::Utils::Logs::KavuException("Audio source controller not found")
            .SetData("Origin", SceneObject().Name());
    }
    Label().SetText("");
}

// After these resets Label() and AudioSource() throw instead of handing out an object this
// component no longer holds.
void ScoreDisplayController::OnDestroy() {
    _audioSource.reset();
    _scoreText.reset();
    _count.reset();
}

Platform::UI::TextLabel& ScoreDisplayController::Label() const {
    if (!_scoreText) {
        throw Platform::Engine::MissingReferenceError("The score text of " + SceneObject().Name() + " is not set");
    }
    return *_scoreText;
}

Audio::KavuAudioSourceController& ScoreDisplayController::AudioSource() const {
    if (!_audioSource) {
        throw Platform::Engine::MissingReferenceError("The audio source of " + SceneObject().Name() + " is gone");
    }
    return *_audioSource;
}

void ScoreDisplayController::Replace(std::shared_ptr<Platform::Tween::Tween> count) {
    // The new count is stored before the old one is killed, so anything Kill sets off already
    // finds the new one in _count. On the first count there is no previous tween to kill.
    if (auto previous = std::exchange(_count, std::move(count))) {
        previous->Kill();
    }
}

void ScoreDisplayController::SetScore(std::int32_t score) {
    if (score > 0) {
        Label().SetText(std::to_string(score));
    }
}

Platform::Async::Task<> ScoreDisplayController::SetScoreAnimatedAsync(ScoreChange change) {
    if (change.Delta() == 0) {
        co_return;
    }
    // Restarted rather than refused while the previous change's sound plays, so the label keeps up with the score.
    AudioSource().StopAndPlay(_scoreIncreaseSound, false);
    // The completion handler holds the label weakly: the tween does not keep it alive, and the
    // shake is skipped when the label is gone.
    const std::weak_ptr<Platform::UI::TextLabel> weakLabel = _scoreText;
    // The start is worked back from the change: a score of 120 with a delta of 20 counts from 100
    // to 120, and 70 with a delta of -30 counts from 100 down to 70.
    const auto count = Platform::Tween::CountTo(Label(), change.CurrentScore() - change.Delta(), change.CurrentScore(),
                                                UpdateTime, false);
    count->OnComplete([weakLabel] {
        if (const auto target = weakLabel.lock()) {
            Platform::Tween::ShakeScale(UIComponentExtensions::Rect(*target), UpdateTime, 1.0f, 10, 90.0f, true);
        }
    });
    Replace(count);
    co_await count->ToTask();
}

Platform::Async::Task<> ScoreDisplayController::LooseAsync(std::int32_t score) {
    AudioSource().StopAndPlay(_scoreLoseSound, false);
    const std::weak_ptr<Platform::UI::TextLabel> weakLabel = _scoreText;
    const auto count = Platform::Tween::CountTo(Label(), score, 0, LooseTime, true);
    // The shrink starts as the count completes and is not awaited, so the returned task can end
    // while the label is still shrinking.
    count->OnComplete([weakLabel] {
        if (const auto target = weakLabel.lock()) {
            Platform::Tween::ScaleTo(UIComponentExtensions::Rect(*target), Platform::Engine::Vector3::Zero(), FadeTime);
        }
    });
    Replace(count);
    co_await count->ToTask();
}

Platform::Async::Task<> ScoreDisplayController::ShowAsync(bool visible) {
    const auto fade = visible ? UiGroupExtensions::FadeIn(this, FadeTime) : UiGroupExtensions::FadeOut(this, FadeTime);
    co_await Platform::Tween::ToTask(fade);
}

}  // namespace Kavu::Brask::Application::Scores
