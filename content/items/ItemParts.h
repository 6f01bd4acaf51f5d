#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/positioning/PositionableController.h"
#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "gameplay/spawning/spawners/keys/SpawnerKey.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Template.h"

// The pieces the item templates share: the spawner scope beside its controller, the item scope's root, speakers
// and clips, and what a clickable item adds for its taps and tutorial hints.
namespace Kavu::Content::Items {

using TemplatePtr = std::shared_ptr<const Platform::Scenes::Template>;
using SpawnerTemplate = Brask::Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope::SpawnerScopeTemplate;
using Build = std::function<void(Platform::Engine::SceneObject& root)>;

// Clips that a source refusing a second play sounds for repeated events are this short, so that the next event
// never finds its source still busy.
inline constexpr float Blip = 0.1f;

std::shared_ptr<const Platform::Audio::AudioClip> Clip(std::string name, float seconds);

// An audio source and the game's controller over it, on `object`.
void AddSpeaker(Platform::Engine::SceneObject& object);

// An item scope as the spawner instantiates it: the positionable component, the item's parts, then the scope, so
// that every part the scope's installers look up exists when it composes.
template <class TScope>
TemplatePtr ItemScopeTemplate(std::string name, Build parts = nullptr) {
    return std::make_shared<const Platform::Scenes::Template>(
        Platform::Scenes::Template{std::move(name), [parts = std::move(parts)](Platform::Engine::SceneObject& root) {
                                       root.AddComponent<Brask::Gameplay::PositionableController>();
                                       if (parts) {
                                           parts(root);
                                       }
                                       root.AddComponent<TScope>();
                                   }});
}

// The spawner scope of `key` over its one item scope template.
SpawnerTemplate SpawnerOf(Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey key, TemplatePtr pathItemScope);

// The spawner scope of `key` whose controller cycles through `variants` (props and extras take their item scopes
// from it); the scope's own template, which it must have, is the first of them.
SpawnerTemplate SpawnerOfVariants(Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey key,
                                  std::vector<TemplatePtr> variants);

// A clickable item's tap zone (a trigger collider with the item's tap controller) and its four hint overlays.
void AddTapInput(Platform::Engine::SceneObject& root);

// The spawner templates of each group the non-person items fill.
std::vector<SpawnerTemplate> TrapSpawners();
std::vector<SpawnerTemplate> KeyElementSpawners();
std::vector<SpawnerTemplate> ExtraSpawners();
std::vector<SpawnerTemplate> ContinuousSpawners();

}  // namespace Kavu::Content::Items
