#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/scenes/GameplayGroups.h"
#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Template.h"

namespace Kavu::Content::Persons {

using TemplatePtr = std::shared_ptr<const Platform::Scenes::Template>;
using SpawnerTemplate = Brask::Gameplay::Spawning::Installations::GroupScopes::SpawnerGroupScope::SpawnerScopeTemplate;
// Adds what tells one player variant from another to the item's root: its run-sound component and its scope,
// which comes last so that every component the scope registers is already in place.
using PlayerVariant = std::function<void(Platform::Engine::SceneObject& root)>;

// The player's item: the path and animator components, every component of the player's installers, the hit
// effects and the teleport effects; `variant` adds the scope.
TemplatePtr PlayerItemTemplate(std::string name, const PlayerVariant& variant);

// The impact effects at the head, the legs and the body, with the component that shows them; every person has them.
void AddHitEffects(Platform::Engine::SceneObject& root);

// A health bar, hidden, with the display that fills it; the player's spawner and the enemies' group show one each.
void AddHealthBar(Platform::Engine::SceneObject& root);

// The run-sound components of the variants.
void AddRunSounds(Platform::Engine::SceneObject& root);
void AddSilentRunSounds(Platform::Engine::SceneObject& root);

TemplatePtr OrdinaryPlayerItemTemplate();
TemplatePtr TutorialPlayerItemTemplate();
TemplatePtr HospitalStreetPlayerItemTemplate();

// The spawners of the player: what they share with it (bar panel, health bar, camera target), and in an ordinary
// episode the key and score displays and the bar tutorial's overlays.
SpawnerTemplate PlayerSpawnerTemplate(TemplatePtr playerItem);
SpawnerTemplate BossEpisodePlayerSpawnerTemplate(TemplatePtr playerItem);

Scenes::GameplayGroupTemplate PlayerGroupTemplate(SpawnerTemplate spawner);

// Appends the player's group to the table every episode scene lists.
void RegisterPlayerGroup();

}  // namespace Kavu::Content::Persons
