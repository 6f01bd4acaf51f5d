#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::SafeSpaces::Menus::Settings::Presenters {

struct ISettingsMenuPresenter {
    virtual ~ISettingsMenuPresenter() = default;

    // Ends when the menu has closed; after a reset only once the start-up has run again.
    virtual Platform::Async::Task<> ShowAsync() = 0;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Settings::Presenters
