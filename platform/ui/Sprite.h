#pragma once

#include <string>

namespace Kavu::Platform::UI {

// A picture asset: only its name matters to a headless engine.
struct Sprite {
    std::string name;
};

}  // namespace Kavu::Platform::UI
