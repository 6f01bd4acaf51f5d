#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace Kavu::Platform::UI {

class Image : public Engine::Component {
public:
    UI::Color Color() const { return _color; }
    // Recorded on the ui channel; WriteColor (a tween's frames) is not.
    void SetColor(UI::Color color);
    void WriteColor(UI::Color color) { _color = color; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float value);

private:
    UI::Color _color = UI::Color::White();
    float _fillAmount = 1.0f;
};

}  // namespace Kavu::Platform::UI
