/*
 * Separates setting and clearing the intro text from the component that owns the label.
 */
#pragma once

#include <string>

namespace Kavu::Brask::Gameplay::UI::IntroText {

struct IIntroTextScreenController {
    virtual ~IIntroTextScreenController() = default;

    virtual void Show(std::string text) = 0;
    virtual void Hide() = 0;
};

}  // namespace Kavu::Brask::Gameplay::UI::IntroText
