#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::UI::TheEnd {

// The closing sequence after the story's last fight: the end screen, the cover, then the hub.
struct ITheEndPresenter {
    virtual ~ITheEndPresenter() = default;

    virtual Platform::Async::Task<> ShowAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::UI::TheEnd
