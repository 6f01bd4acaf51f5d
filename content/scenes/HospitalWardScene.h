#pragma once

#include <string_view>

namespace Kavu::Platform::Engine {
class Scene;
}

namespace Kavu::Content::Scenes {

inline constexpr std::string_view HospitalWardSceneName = "HospitalWardScene";

// The story scenes' ward: its scope, the main camera with the ward's presets, the monitor's beep and the call for
// help, the player in bed and the girl with her lines, the skip button, the intro text and the fading cover.
void BuildHospitalWardScene(Platform::Engine::Scene& scene);

}  // namespace Kavu::Content::Scenes
