/*
 * Shows the page of one upgrade step and answers whether the player confirmed or cancelled it.
 * Each call stores a fresh completion source, fills the page, arms the buttons and waits; the
 * click handlers set _nextUpgrade and complete the source. That flag links one call to the next:
 * after a confirm the page stays up and the next call animates it to the new step, after a cancel
 * it is hidden and the next call fills it from scratch. A difference of 0 marks an upgrade with no
 * step left, whose page offers only the cancel button.
 */
#include "scenes/safe_spaces/menus/upgrades/controllers/details/UpgradeDetailsMenuController.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "animation/utils/UIComponentExtensions.h"
#include "app/texts/TextKey.h"
#include "app/texts/TextProvider.h"
#include "app/ui/screens/ScreenController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Waits.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tweens.h"
#include "scenes/safe_spaces/SceneSetting.h"
#include "app/ui/menus/MenuOffer.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::Details {

using Application::UI::Menus::MenuOffer;

using Application::UI::Buttons::ButtonClick;
using Application::Upgrades::Kinds::UpgradeParameters;
using Core::Animations::Utils::UIComponentExtensions;
using Presenters::UpgradeResult;

namespace {

bool IsAvailable(const UpgradeParameters& upgradeParameters) {
    return upgradeParameters.ValueChange().Delta() != 0;
}

// Types the text in over the animation, markup kept as it is.
void TypeText(Platform::UI::TextLabel& label, std::string text) {
    label.SetText(std::move(text));
    Platform::Tween::Reveal(label, UpgradeDetailsMenuController::AnimationSeconds);
}

}  // namespace

UpgradeDetailsMenuController::UpgradeDetailsMenuController()
    : _textProvider(Application::Texts::TextProvider::Instance()) {}

void UpgradeDetailsMenuController::OnWake() {
    _screenController = SceneObject().FindComponent<Application::UI::Screens::ScreenController>();
    // Both frames start hidden, so that Fill can scale them in when there is a price to show.
    UIComponentExtensions::ScaleHide(SceneSetting(_costFrame, "cost frame", SceneObject()).Transform());
    UIComponentExtensions::ScaleHide(SceneSetting(_scoreFrame, "score frame", SceneObject()).Transform());
    SceneSetting(_upgradeButton, "upgrade button", SceneObject())
        .DisabledClicked()
        .Subscribe(Platform::Engine::BindWeak(this, &UpgradeDetailsMenuController::OnDisabledClicked));
}

void UpgradeDetailsMenuController::OnDestroy() {
    if (auto pending = std::exchange(_completionSource, std::nullopt)) {
        pending->TrySetCanceled();
    }
    _barController.reset();
    _titleText.reset();
    _upgradeText.reset();
    _scoreText.reset();
    _scoreFrame.reset();
    _costText.reset();
    _costFrame.reset();
    _upgradeButton.reset();
    _cancelButton.reset();
    _screenController.reset();
}

Application::UI::Screens::IScreenController& UpgradeDetailsMenuController::Screen() const {
    return SceneSetting(_screenController, "screen", SceneObject());
}

std::string UpgradeDetailsMenuController::GetUpgradeText(const UpgradeParameters& upgradeParameters) const {
    if (!IsAvailable(upgradeParameters)) {
        return _textProvider->GetText(Application::Texts::TextKey::FullyUpgraded);
    }
    const auto& valueChange = upgradeParameters.ValueChange();
    const auto current = valueChange.CurrentValue();
    // A current value of 40 and a delta of 10 give 10 * 100 / 40 = 25, shown as +25%. A current
    // value of 0 gives +0%, as it cannot be divided by.
    const auto percent = current == 0 ? 0 : valueChange.Delta() * 100 / current;
    return fmt::format("+{0}%", percent);
}

Platform::Async::Task<UpgradeResult> UpgradeDetailsMenuController::AwaitUserInputAsync(
    UpgradeParameters upgradeParameters, std::int32_t score, std::int32_t cost) {
    const Platform::Async::CompletionSource<UpgradeResult> completionSource;
    _completionSource = completionSource;
    // False after a cancel; true only after a confirm, which left the page on screen.
    if (!_nextUpgrade) {
        Fill(upgradeParameters, score, cost);
        co_await Screen().ShowAsync(true);
    } else {
        FillAnimated(upgradeParameters, score, cost);
        co_await Platform::Async::Delay(NextUpgradeDelayMs);
        // The menu can be destroyed during the delay. Its pointers are reset by then, so the flow
        // stops here before it touches a button.
        if (!IsAlive()) {
            throw Platform::Async::OperationCanceled();
        }
    }
    std::weak_ptr<Platform::Engine::Managed> weak = weak_from_this();
    // A disabled upgrade button answers nothing: its tap only shakes the score.
    MenuOffer offer(SceneObject(), MenuOffer::UpgradeDetails);
    if (IsAvailable(upgradeParameters)) {
        auto& upgradeButton = SceneSetting(_upgradeButton, "upgrade button", SceneObject());
        // A score equal to the cost is enough: 50 against 50 enables the button, 49 leaves it
        // disabled.
        upgradeButton.SetEnabled(score >= cost);
        // The click may come after the menu is gone, so the handler uses this only if the weak
        // pointer still locks.
        upgradeButton.AwaitClickAsync(true).ContinueWith([weak, this](ButtonClick click) {
            if (weak.lock()) {
                OnUpgradeClick(click);
            }
        });
        if (score >= cost) {
            offer.Add(MenuOffer::Upgrade, upgradeButton);
        }
    }
    auto& cancelButton = SceneSetting(_cancelButton, "cancel button", SceneObject());
    cancelButton.AwaitClickAsync(true).ContinueWith([weak, this](ButtonClick click) {
        if (weak.lock()) {
            OnCancelClick(click);
        }
    });
    offer.Add(MenuOffer::Cancel, cancelButton).Record();
    // Waits on the local source: the field may hold the next page's by the time this one resumes.
    const auto result = co_await completionSource.GetTask();
    if (!result.Succeeded()) {
        co_await Screen().ShowAsync(false);
    }
    co_return result;
}

void UpgradeDetailsMenuController::OnUpgradeClick(ButtonClick click) {
    // Disarmed before Complete, which resumes the waiting flow inline and may already arm the
    // cancel button for the next page; a later Cancel would end that new wait.
    SceneSetting(_cancelButton, "cancel button", SceneObject()).Cancel();
    _nextUpgrade = click == ButtonClick::Clicked;
    Complete(_nextUpgrade);
}

void UpgradeDetailsMenuController::OnCancelClick(ButtonClick click) {
    // This is the end that OnUpgradeClick gives the cancel button's wait. Treated as an answer, it
    // could complete the page with false before the confirm is reported.
    if (click == ButtonClick::Canceled) {
        return;
    }
    _nextUpgrade = false;
    Complete(false);
    // Left armed, the upgrade button would stay tappable on a page reopened for a step that offers none, and its
    // tap would confirm that page: the price spent for a step of 0.
    SceneSetting(_upgradeButton, "upgrade button", SceneObject()).Cancel();
}

void UpgradeDetailsMenuController::Complete(bool succeeded) {
    if (_completionSource) {
        // Copied first: completing resumes the page's flow inline, which may store the next page's source.
        auto source = *_completionSource;
        source.TrySetResult(UpgradeResult(succeeded));
    }
}

void UpgradeDetailsMenuController::OnDisabledClicked() {
    ShowNotEnoughScoreAsync().Forget();
}

// Sets a page that was not left up by a confirm. The cost and score frames scale in only for a
// step on offer; otherwise they are hidden at once, as an earlier upgrade may have left them
// visible.
void UpgradeDetailsMenuController::Fill(const UpgradeParameters& upgradeParameters, std::int32_t score,
                                        std::int32_t cost) {
    SceneSetting(_barController, "bar", SceneObject()).ShowDelta(upgradeParameters.ValueChange());
    SceneSetting(_titleText, "title text", SceneObject()).SetText(upgradeParameters.GetTitle());
    SceneSetting(_upgradeText, "upgrade text", SceneObject()).SetText(GetUpgradeText(upgradeParameters));
    auto& costFrame = SceneSetting(_costFrame, "cost frame", SceneObject()).Transform();
    auto& scoreFrame = SceneSetting(_scoreFrame, "score frame", SceneObject()).Transform();
    if (IsAvailable(upgradeParameters)) {
        SceneSetting(_costText, "cost text", SceneObject()).SetText(std::to_string(cost));
        SceneSetting(_scoreText, "score text", SceneObject()).SetText(std::to_string(score));
        UIComponentExtensions::ScaleIn(costFrame).Forget();
        UIComponentExtensions::ScaleIn(scoreFrame).Forget();
    } else {
        UIComponentExtensions::ScaleHide(costFrame);
        UIComponentExtensions::ScaleHide(scoreFrame);
    }
}

// Moves a page already on screen to its next step. The frames need no scaling in, as a confirm is
// possible only on a page that showed them; when the last step has been bought they scale out.
void UpgradeDetailsMenuController::FillAnimated(const UpgradeParameters& upgradeParameters, std::int32_t score,
                                                std::int32_t cost) {
    // The animations start together and are not awaited; the caller's fixed delay gives them time
    // before the buttons are armed.
    SceneSetting(_barController, "bar", SceneObject())
        .ShowDeltaAnimated(upgradeParameters.ValueChange(), AnimationSeconds)
        .Forget();
    TypeText(SceneSetting(_titleText, "title text", SceneObject()), upgradeParameters.GetTitle());
    TypeText(SceneSetting(_upgradeText, "upgrade text", SceneObject()), GetUpgradeText(upgradeParameters));
    if (IsAvailable(upgradeParameters)) {
        TypeText(SceneSetting(_costText, "cost text", SceneObject()), std::to_string(cost));
        TypeText(SceneSetting(_scoreText, "score text", SceneObject()), std::to_string(score));
    } else {
        UIComponentExtensions::ScaleOut(SceneSetting(_costFrame, "cost frame", SceneObject()).Transform()).Forget();
        UIComponentExtensions::ScaleOut(SceneSetting(_scoreFrame, "score frame", SceneObject()).Transform()).Forget();
    }
}

Platform::Async::Task<> UpgradeDetailsMenuController::ShowAsync(bool value) {
    return Screen().ShowAsync(value);
}

Platform::Async::Task<> UpgradeDetailsMenuController::ShowNotEnoughScoreAsync() {
    // Shakes the text itself and not _scoreFrame, whose transform is used for scaling.
    const auto shake = Platform::Tween::ShakePosition(SceneSetting(_scoreText, "score text", SceneObject()).Transform(),
                                                      ShakeSeconds, 10.0f, 10, 90.0f, true);
    return shake->ToTask();
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::Details
