#pragma once

namespace Kavu::Platform::Engine {
class Scene;
}

namespace Kavu::Content::Scenes {

// The hub: its scope; the main menu with its three episode slots, upgrade and settings buttons; the upgrade list
// and details; the settings menu with its two volume sliders; the four camera presets; the music, the character's
// sounds and the teleport sound; the score display; the vending machine with its can templates; the seated
// character with its animator, its root motion, the cans in its hand and its teleport effects; the TV set; the
// fading cover.
void BuildSafeSpaceScene(Platform::Engine::Scene& scene);

}  // namespace Kavu::Content::Scenes
