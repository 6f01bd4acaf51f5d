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

// The normal and the bloody teleport effects of a character, under "Teleports".
void AddTeleports(Platform::Engine::SceneObject& root);

// The run-sound components of the variants.
void AddRunSounds(Platform::Engine::SceneObject& root);
void AddSilentRunSounds(Platform::Engine::SceneObject& root);

TemplatePtr OrdinaryPlayerItemTemplate();
TemplatePtr TutorialPlayerItemTemplate();
TemplatePtr HospitalStreetPlayerItemTemplate();

// The camera target of the persons of a spawner's scope, which their camera presenters keep with them.
void AddCameraTarget(Platform::Engine::SceneObject& root);

// A hidden health bar over the persons of a spawner's scope; their health presenter shows it.
void AddHealthBar(Platform::Engine::SceneObject& root);

// The spawners of the player: what they share with it (bar panel, health bar, camera target), and in an ordinary
// episode the key and score displays and the bar tutorial's overlays.
SpawnerTemplate PlayerSpawnerTemplate(TemplatePtr playerItem);
SpawnerTemplate BossEpisodePlayerSpawnerTemplate(TemplatePtr playerItem);

Scenes::GameplayGroupTemplate PlayerGroupTemplate(SpawnerTemplate spawner);

// Appends the player's group to the table every episode scene lists.
void RegisterPlayerGroup();

}  // namespace Kavu::Content::Persons
