/*
 * Shows the prop in one of two variants and plays the scene of the found key. Show picks the
 * variant and, for a key, links the controller's break to the presenter's own event. The owner
 * answers that event by calling StartKeyAnimationAsync, which the presenter does not start itself.
 */
#include "gameplay/items/props/presenters/PropPresenter.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Props::Presenters {

PropPresenter::PropPresenter(
    std::shared_ptr<Controllers::IPropController> propController,
    std::shared_ptr<RustKeys::Animations::IRustKeyAnimationPresenter> rustKeyAnimationPresenter,
    std::shared_ptr<RustKeys::Controllers::IRustKeyController> rustKeyController,
    std::shared_ptr<SoundController> soundController, Platform::Async::CancellationToken scopeToken)
    : _propController(std::move(propController)),
      _rustKeyAnimationPresenter(std::move(rustKeyAnimationPresenter)),
      _rustKeyController(std::move(rustKeyController)),
      _soundController(std::move(soundController)),
      _scopeToken(std::move(scopeToken)) {}

void PropPresenter::Show(bool hasKey) {
    _rustKeyController->Hide();
    if (!hasKey) {
        _propController->ShowHeavy();
        return;
    }
    _propController->ShowLite();
    // Subscribed only on the key path, so the break of a heavy prop is never passed on. Every call
    // with a key subscribes once more; Prop::Create calls Show once.
    _propController->Break().Subscribe(Platform::Engine::BindWeak(this, &PropPresenter::OnPropBroken));
}

Platform::Async::Task<> PropPresenter::StartKeyAnimationAsync() {
    PlayKeySound(Audio::RunnerSoundKind::KeyFound);
    _rustKeyController->Show();
    _rustKeyAnimationPresenter->StartSwingAnimation();
    // The swing was started without being awaited, so the delays alone set the pace: drop sound
    // and effect at 1000 ms, effect and key gone at 3000 ms.
    co_await Platform::Async::Delay(DropKeyDelayMs, _scopeToken);
    PlayKeySound(Audio::RunnerSoundKind::DropKey);
    _propController->ShowEffect(true);
    co_await Platform::Async::Delay(KeyShownAfterDropMs, _scopeToken);
    _propController->ShowEffect(false);
    _rustKeyController->Hide();
}

void PropPresenter::PlayKeySound(Audio::RunnerSoundKind kind) {
    _soundController->Stop();
    _soundController->PlayAsync(kind, false).Forget();
}

}  // namespace Kavu::Brask::Gameplay::Items::Props::Presenters
