/*
 * Listens for the outcome of animator state handling and switches root motion on whenever a state
 * went unhandled.
 */
#include "gameplay/positioning/DefaultRootMotionEnabler.h"

#include <utility>

#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay {

DefaultRootMotionEnabler::DefaultRootMotionEnabler(
    std::shared_ptr<Core::Animations::Handlers::IAnimatorStateHandlerProcessor> animatorStateHandlerProcessor,
    std::shared_ptr<IRootMotionSwitcher> rootMotionSwitcher)
    : _animatorStateHandlerProcessor(std::move(animatorStateHandlerProcessor)),
      _rootMotionSwitcher(std::move(rootMotionSwitcher)) {}

void DefaultRootMotionEnabler::Initialize() {
    _animatorStateHandlerProcessor->StateHandled().Subscribe(
        Platform::Engine::BindWeak(this, &DefaultRootMotionEnabler::OnStateHandled));
}

void DefaultRootMotionEnabler::OnStateHandled(bool handled) {
    // A handled state changes nothing here. This class only ever switches root motion on, so a
    // later handled state does not undo an earlier call.
    if (!handled) {
        _rootMotionSwitcher->EnableRootMotion(true, 0.0f);
    }
}

}  // namespace Kavu::Brask::Gameplay
