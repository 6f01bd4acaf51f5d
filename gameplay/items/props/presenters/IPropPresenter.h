#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Items::Props::Presenters {

struct IPropPresenter {
    virtual ~IPropPresenter() = default;

    // Raised when a prop that hides a key breaks.
    virtual Platform::Engine::EventView<> Break() = 0;
    // The key swinging above the debris, its sounds and effect; completes when the key is gone.
    virtual Platform::Async::Task<> StartKeyAnimationAsync() = 0;
    virtual void Show(bool hasKey) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::Presenters
