/*
 * Converts colours between float channels and HTML hex text. FromHtml divides each byte by 255 and
 * ToHtml multiplies and rounds, so a byte comes back unchanged; six-digit text returns with FF
 * added for alpha.
 */
#include "platform/ui/Color.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Kavu::Platform::UI {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int Byte(float channel) {
    // Clamping keeps the result within two hex digits: 1.7 gives 255 and -0.2 gives 0. Within the
    // range, 0.5 becomes 127.5 and rounds to 128.
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<int>(std::lround(clamped * 255.0f));
}

}  // namespace

Color Color::FromHtml(std::string_view html) {
    if (html.size() != 7 && html.size() != 9) {
        throw std::invalid_argument("Not an HTML colour: " + std::string(html));
    }
    if (html[0] != '#') {
        throw std::invalid_argument("Not an HTML colour: " + std::string(html));
    }
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Takes two digits a pass: 7 characters give i = 0 to 2 and leave alpha at 1, while 9
    // characters give i = 0 to 3.
    for (std::size_t i = 0; i * 2 + 1 < html.size(); ++i) {
        const int high = HexDigit(html[1 + i * 2]);
        const int low = HexDigit(html[2 + i * 2]);
        if (high < 0 || low < 0) {
            throw std::invalid_argument("Not an HTML colour: " + std::string(html));
        }
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHtml() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Byte(r), Byte(g), Byte(b), Byte(a));
}

}  // namespace Kavu::Platform::UI
