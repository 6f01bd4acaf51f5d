#pragma once

#include <memory>
#include <utility>

#include "animation/handlers/addons/AnimatorStateAddonExecutor.h"
#include "animation/handlers/addons/IPlaySoundOnStateStartAddon.h"
#include "app/audio/controllers/IAudioController.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Core::Animations::Handlers::Addons {

// Registered by a character that has state sounds, over its own sound kinds.
template <class TSoundKind>
class PlaySoundOnStateStartAddonExecutor : public AnimatorStateAddonExecutor<IPlaySoundOnStateStartAddon<TSoundKind>> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Application::Audio::Controllers::IAudioController<TSoundKind>>>;

    explicit PlaySoundOnStateStartAddonExecutor(
        std::shared_ptr<Application::Audio::Controllers::IAudioController<TSoundKind>> audioController)
        : _audioController(std::move(audioController)) {}

protected:
    // Nobody awaits the sound: a failure of it shows as an unobserved task error.
    void ExecuteOnStartGeneric(const IPlaySoundOnStateStartAddon<TSoundKind>& stateAddon) override {
        _audioController->PlayAsync(stateAddon.SoundKind(), stateAddon.Loop()).Forget();
    }

    void ExecuteOnFinishGeneric(const IPlaySoundOnStateStartAddon<TSoundKind>&) override { _audioController->Stop(); }

private:
    std::shared_ptr<Application::Audio::Controllers::IAudioController<TSoundKind>> _audioController;
};

}  // namespace Kavu::Brask::Core::Animations::Handlers::Addons
