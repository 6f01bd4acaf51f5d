/*
 * Drives the panel through three fade groups: the whole panel, the bars and the result text.
 * SetValue puts all three into the running state, SetTextAsync swaps the bars for the word, and
 * HideAsync fades the whole panel. The presenter decides when each step happens; this code holds
 * no timers beyond the lengths of its tweens.
 */
#include "timing/pendulum/controllers/PendulumController.h"

#include "animation/utils/UiGroupExtensions.h"
#include "app/texts/TextKey.h"
#include "app/texts/TextProvider.h"
#include "core/utils/logs/KavuException.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers {

namespace Async = Platform::Async;
using Application::Texts::TextKey;
using Core::Animations::Utils::UiGroupExtensions;
using Timings::Timing;

namespace {

// A percent arrives every 10 ms: a group already at the alpha is left alone, so the log keeps one write per
// change rather than three per update.
void SetAlpha(Platform::UI::UiGroup& group, float alpha) {
    // Exact comparison is enough: SetValue writes only 0 and 1, and a group left partway by a fade
    // differs from both, so it is written.
    if (group.Alpha() != alpha) {
        group.SetAlpha(alpha);
    }
}

}  // namespace

PendulumController::PendulumController() : _textProvider(Application::Texts::TextProvider::Instance()) {}

void PendulumController::OnWake() {
    _uiGroup = SceneObject().FindComponent<Platform::UI::UiGroup>();
    // Going through Group() makes a panel without a fade group fail on waking and not at its first
    // bar.
    Group().SetAlpha(0.0f);
}

void PendulumController::OnDestroy() {
    _uiGroup.reset();
    _barsGroup.reset();
    _texts.reset();
    _bars.reset();
    _toLateText.reset();
}

Platform::UI::UiGroup& PendulumController::Group() const {
    if (!_uiGroup) {
        throw Core::Utils::Logs::KavuException("UiGroup component not found").SetData("source", *this);
    }
    return *_uiGroup;
}

PendulumBarCollectionController& PendulumController::Bars() const {
    // One check covers all three assigned parts, which is why SetValue calls Bars() before it
    // dereferences _texts.
    if (!_bars || !_texts || !_toLateText) {
        throw Platform::Engine::MissingReferenceError("The panel parts of " + SceneObject().Path() + " are not set");
    }
    return *_bars;
}

Platform::UI::UiGroup& PendulumController::BarsGroup() {
    // The lookup result is kept, because SetValue needs this group at every percent.
    if (!_barsGroup) {
        _barsGroup = Bars().SceneObject().FindComponent<Platform::UI::UiGroup>();
    }
    if (!_barsGroup) {
        throw Core::Utils::Logs::KavuException("UiGroup component not found").SetData("source", Bars());
    }
    return *_barsGroup;
}

void PendulumController::SetValue(std::int32_t percent) {
    auto& bars = Bars();
    // The last result may have left the word visible and the bars or panel faded, so each percent
    // restores all three alphas.
    SetAlpha(*_texts, 0.0f);
    bars.SetValue(percent);
    SetAlpha(BarsGroup(), 1.0f);
    SetAlpha(Group(), 1.0f);
}

Async::Task<> PendulumController::StopPunchAsync() {
    const auto shake =
        Platform::Tween::ShakeScale(Transform(), PunchSeconds, PunchStrength, PunchVibrato, PunchRandomness, true);
    return shake->ToTask();
}

Async::Task<> PendulumController::SetTextAsync(Timing timing) {
    auto& bars = Bars();
    // The bars must be gone before they are emptied and the word is set, or the player would see
    // the bar drop to 0.
    co_await Platform::Tween::ToTask(UiGroupExtensions::FadeOut(&bars, FadeSeconds));
    bars.SetValue(0);
    _toLateText->SetText(GetText(timing));
    // The word takes the long bar's colour for the same judgement, so text and segment match.
    _toLateText->SetColor(bars.LongBar().GetColor(timing));
    co_await Platform::Tween::ToTask(UiGroupExtensions::FadeIn(_texts.get(), FadeSeconds));
}

Async::Task<> PendulumController::HideAsync() {
    // The presenter calls this after a delay, by which time the panel may have been destroyed; the
    // task is then already complete.
    if (!IsAlive()) {
        return Async::CompletedTask();
    }
    return Platform::Tween::ToTask(UiGroupExtensions::FadeOut(this, FadeSeconds));
}

void PendulumController::SetPercentOfPeriods(const std::vector<Timings::TimingPercent>& pendulumTimings) {
    Bars().SetPercentOfPeriods(pendulumTimings);
}

std::string PendulumController::GetText(Timing timing) const {
    switch (timing) {
        case Timing::Perfect:
            return _textProvider->GetText(TextKey::Flawlessly);
        case Timing::Normal:
            return _textProvider->GetText(TextKey::Pray);
        case Timing::Bad:
            return _textProvider->GetText(TextKey::Wasted);
    }
    // The switch has no default, so a value outside the three judgements falls through to this
    // throw.
    throw Core::Utils::Logs::KavuException("Unknown timing").SetData("timing", timing);
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers
