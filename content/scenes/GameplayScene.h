#pragma once

#include <string_view>

namespace Kavu::Platform::Engine {
class Scene;
}

namespace Kavu::Content::Scenes {

inline constexpr std::string_view GameplaySceneName = "GameplayScene";
inline constexpr std::string_view HorrorGameplaySceneName = "HorrorGameplayScene";
inline constexpr std::string_view IndustrialGameplaySceneName = "IndustrialGameplayScene";

// The episode scene: its scope with the group templates of GameplayGroupTemplates(), the cover, the game-over
// screen, the tap canvas, the camera brain with the gameplay presets, and the nine sound controllers with clips.
void BuildGameplayScene(Platform::Engine::Scene& scene);

// The hard episode's scene: the episode scene with its own scenery, a fog over the street and a dim moon.
void BuildHorrorGameplayScene(Platform::Engine::Scene& scene);

// The scorpion episodes' scene: the episode scene with the boss episode's player spawner in the player's group and
// its own scenery, the factory yard's smog and floodlights.
void BuildIndustrialGameplayScene(Platform::Engine::Scene& scene);

}  // namespace Kavu::Content::Scenes
