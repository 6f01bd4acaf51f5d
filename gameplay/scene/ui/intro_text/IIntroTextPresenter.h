/*
 * Declares the awaitable request for an intro text by its key, so callers depend on no
 * implementation.
 */
#pragma once

#include "app/texts/TextKey.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::UI::IntroText {

struct IIntroTextPresenter {
    virtual ~IIntroTextPresenter() = default;

    virtual Platform::Async::Task<> ShowAsync(Application::Texts::TextKey textKey) = 0;
};

}  // namespace Kavu::Brask::Gameplay::UI::IntroText
