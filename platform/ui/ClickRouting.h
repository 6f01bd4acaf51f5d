#pragma once

#include <string>

namespace Kavu::Platform::Engine {
class ComponentList;
}

namespace Kavu::Platform::UI {

// Routes the engine's scripted clicks to buttons: a click reaches the first button, in pre-order, whose object has
// the clicked path, when that button can be clicked; any other click is recorded as ignored.
class ClickRouting {
public:
    ClickRouting();

private:
    void Route(const std::string& path);

    Engine::ComponentList* _buttons;
};

}  // namespace Kavu::Platform::UI
