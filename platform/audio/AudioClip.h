#pragma once

#include <string>

namespace Kavu::Platform::Audio {

// A sound asset: only its name and length matter to a headless engine.
struct AudioClip {
    std::string name;
    float seconds = 0.0f;

    // As the game's message data show an engine asset.
    std::string ToString() const { return name + " (AudioClip)"; }
};

}  // namespace Kavu::Platform::Audio
