#pragma once

#include <string>

namespace Kavu::Platform::Engine {
class ComponentList;
}

namespace Kavu::Platform::UI {

// Routes the engine's scripted touches of the UI: a click reaches the first button, in pre-order, whose object has
// the clicked path, when that button can be clicked; a slider drag reaches the first slider so placed when touches
// reach it, and sets its value. Any other click or drag is recorded as ignored.
class ClickRouting {
public:
    ClickRouting();

private:
    void Route(const std::string& path);
    void RouteDrag(const std::string& path, float value);

    Engine::ComponentList* _buttons;
    Engine::ComponentList* _sliders;
};

}  // namespace Kavu::Platform::UI
