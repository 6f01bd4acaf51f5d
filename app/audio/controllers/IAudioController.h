#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Audio::Controllers {

// Plays the clip configured for a key of T.
template <class T>
struct IAudioController {
    virtual ~IAudioController() = default;

    // Completes when the clip has stopped.
    virtual Platform::Async::Task<> PlayAsync(T kind, bool loop) = 0;
    virtual void Stop() = 0;
};

}  // namespace Kavu::Brask::Application::Audio::Controllers
