#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kavu::Platform::UI {

// Linear RGBA in [0, 1], single precision.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument for anything else.
    static Color FromHtml(std::string_view html);
    // "#RRGGBBAA", each channel rounded to a byte.
    std::string ToHtml() const;

    static Color Lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace Kavu::Platform::UI
