/*
 * Offers named colours as static calls that return by value; red and green convert their hex text
 * on every call.
 */
#pragma once

#include "platform/ui/Color.h"

namespace Kavu::Brask::Gameplay::UI {

// The game's small palette.
class Colors {
public:
    // "#F11C1C".
    static Platform::UI::Color Red() { return Platform::UI::Color::FromHtml("#F11C1C"); }
    // "#38A136".
    static Platform::UI::Color Green() { return Platform::UI::Color::FromHtml("#38A136"); }
    static Platform::UI::Color White() { return Platform::UI::Color::White(); }
};

}  // namespace Kavu::Brask::Gameplay::UI
