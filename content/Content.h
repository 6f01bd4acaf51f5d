#pragma once

#include <string_view>

namespace Kavu::Platform::Engine {
class HeadlessEngine;
}

namespace Kavu::Content {

// The first scene: it holds the application scope and is never unloaded.
inline constexpr std::string_view ApplicationSceneName = "ApplicationScene";
inline constexpr std::string_view HubSceneName = "SafeSpaceScene";

// Registers every scene and template of the game with the engine.
void RegisterAll(Platform::Engine::HeadlessEngine& engine);

}  // namespace Kavu::Content
