#pragma once

#include <string_view>

namespace Kavu::Platform::Engine {
class Scene;
}

namespace Kavu::Content::Scenes {

inline constexpr std::string_view HospitalStreetSceneName = "HospitalStreetScene";

// The last episode's street: its scope with the shared group templates, the player's group taken by the street's
// player; the tap canvas, the game-over and end screens and the cover; the camera brain with the street's four
// presets; its eight sound controllers with clips; and the lightning effect over the street.
void BuildHospitalStreetScene(Platform::Engine::Scene& scene);

}  // namespace Kavu::Content::Scenes
