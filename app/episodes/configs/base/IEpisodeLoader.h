#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

// Loads the episode's scene.
struct IEpisodeLoader {
    virtual ~IEpisodeLoader() = default;

    virtual Platform::Async::Task<> LoadEpisodeAsync() = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
