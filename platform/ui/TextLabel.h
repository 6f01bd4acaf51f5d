#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace Kavu::Platform::UI {

// A text element. The text is kept verbatim, rich-text markup included. Setters are recorded on the ui channel;
// the Write forms, which tweens use for their frames, are not.
class TextLabel : public Engine::Component {
public:
    static constexpr std::int32_t AllCharacters = std::numeric_limits<std::int32_t>::max();

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void WriteText(std::string text) { _text = std::move(text); }

    UI::Color Color() const { return _color; }
    void SetColor(UI::Color color);
    void WriteColor(UI::Color color) { _color = color; }

    std::int32_t MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(std::int32_t count);
    void WriteMaxVisibleCharacters(std::int32_t count) { _maxVisibleCharacters = count; }

private:
    std::string _text;
    UI::Color _color = UI::Color::White();
    std::int32_t _maxVisibleCharacters = AllCharacters;
};

}  // namespace Kavu::Platform::UI
