/*
 * Declares the presenter between a prop and its views: the prop's controller, the key's controller
 * and animation, and the sounds. It has an event of its own, which repeats the controller's break
 * only after Show was called with a key, so a listener need not check for the key again. The key
 * scene is a coroutine paced by the two delays below and bound to the scope's token.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/audio/controllers/IAudioController.h"
#include "gameplay/items/props/controllers/IPropController.h"
#include "gameplay/items/props/presenters/IPropPresenter.h"
#include "gameplay/items/rust_keys/animations/IRustKeyAnimationPresenter.h"
#include "gameplay/items/rust_keys/controllers/IRustKeyController.h"
#include "gameplay/scene/audio/RunnerSoundKind.h"
#include "platform/async/Cancellation.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Props::Presenters {

class PropPresenter : public virtual IPropPresenter, public virtual Platform::Engine::Managed {
public:
    using SoundController = Application::Audio::Controllers::IAudioController<Audio::RunnerSoundKind>;
    using Inject = Platform::DI::Args<std::shared_ptr<Controllers::IPropController>,
                                      std::shared_ptr<RustKeys::Animations::IRustKeyAnimationPresenter>,
                                      std::shared_ptr<RustKeys::Controllers::IRustKeyController>,
                                      std::shared_ptr<SoundController>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IPropPresenter>;

    // Counted from the start of the swing to the drop sound and the effect.
    static constexpr std::int64_t DropKeyDelayMs = 1000;
    // Counted from the drop sound, not from the start: the key stays visible for 1000 + 2000 =
    // 3000 ms in all.
    static constexpr std::int64_t KeyShownAfterDropMs = 2000;

    // Takes its arguments in the order of Inject; the two lists have to change together.
    PropPresenter(std::shared_ptr<Controllers::IPropController> propController,
                  std::shared_ptr<RustKeys::Animations::IRustKeyAnimationPresenter> rustKeyAnimationPresenter,
                  std::shared_ptr<RustKeys::Controllers::IRustKeyController> rustKeyController,
                  std::shared_ptr<SoundController> soundController, Platform::Async::CancellationToken scopeToken);

    // Gives out a view of the event, while raising it is left to OnPropBroken.
    Platform::Engine::EventView<> Break() override { return Platform::Engine::EventView(_break); }
    // Each key sound stops the runner channel first: the channel refuses a clip while another plays, and a found
    // key must not be lost to a sound that is still running out. The waits end with the prop's scope, and so does
    // the key.
    Platform::Async::Task<> StartKeyAnimationAsync() override;
    // Hides the key in both variants, so it stays unseen until StartKeyAnimationAsync shows it.
    void Show(bool hasKey) override;

private:
    void OnPropBroken() { _break.Raise(); }
    void PlayKeySound(Audio::RunnerSoundKind kind);

    std::shared_ptr<Controllers::IPropController> _propController;
    std::shared_ptr<RustKeys::Animations::IRustKeyAnimationPresenter> _rustKeyAnimationPresenter;
    std::shared_ptr<RustKeys::Controllers::IRustKeyController> _rustKeyController;
    std::shared_ptr<SoundController> _soundController;
    // Passed to both waits of the key scene.
    Platform::Async::CancellationToken _scopeToken;
    // Lives in the presenter, so listeners can subscribe before Show has linked it to the
    // controller; Prop::Create does so.
    Platform::Engine::Event<> _break;
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::Presenters
