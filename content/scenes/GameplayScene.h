#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "gameplay/cameras/CameraKind.h"

namespace Kavu::Platform::Engine {
class Scene;
class SceneObject;
}  // namespace Kavu::Platform::Engine

namespace Kavu::Content::Scenes {

inline constexpr std::string_view GameplaySceneName = "GameplayScene";
inline constexpr std::string_view HorrorGameplaySceneName = "HorrorGameplayScene";
inline constexpr std::string_view IndustrialGameplaySceneName = "IndustrialGameplayScene";

// The episode scene: its scope with the group templates of GameplayGroupTemplates(), the cover, the game-over
// screen, the tap canvas, the camera brain with the gameplay presets, and the nine sound controllers with clips.
void BuildGameplayScene(Platform::Engine::Scene& scene);

// The parts the gameplay scenes share, under their scope's object: the camera brain with a preset of each kind;
// the tap canvas, the game-over screen and the cover, opaque from its wake, added last so that it covers the rest;
// the sound controllers every gameplay scene has, with `characterSounds` adding the scene's own characters' between
// the runner's and the atmosphere's.
// Every camera kind but None, for a scene whose reactions may switch to any of them.
std::vector<Brask::Gameplay::Cameras::CameraKind> EveryCameraKind();
void AddGameplayCameras(Platform::Engine::SceneObject& root,
                        const std::vector<Brask::Gameplay::Cameras::CameraKind>& kinds);
void AddGameplayScreens(Platform::Engine::SceneObject& root);
void AddGameplaySounds(Platform::Engine::SceneObject& root,
                       const std::function<void(Platform::Engine::SceneObject& audio)>& characterSounds);

// The hard episode's scene: the episode scene with its own scenery, a fog over the street and a dim moon.
void BuildHorrorGameplayScene(Platform::Engine::Scene& scene);

// The scorpion episodes' scene: the episode scene with the boss episode's player spawner in the player's group and
// its own scenery, the factory yard's smog and floodlights.
void BuildIndustrialGameplayScene(Platform::Engine::Scene& scene);

}  // namespace Kavu::Content::Scenes
