/*
 * Builds the spawner templates of the traps. TrapSpawners pairs a trap's key with its scope type
 * and with a small function that furnishes the item's root object: scenery, a speaker, the shock
 * effect or a camera target. Those functions go through ItemScopeTemplate and work on whatever
 * root they are given. They keep no state between calls, so the two electric traps can share one
 * of them.
 */
#include <memory>
#include <vector>

#include "content/items/ItemParts.h"
#include "gameplay/items/traps/chasms/ChasmScope.h"
#include "gameplay/items/traps/dead_ends/DeadEndScope.h"
#include "gameplay/items/traps/downhills/DownhillScope.h"
#include "gameplay/items/traps/electric/broken_fences/BrokenElectricFenceScope.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/ElectricShockEffectController.h"
#include "gameplay/items/traps/electric/fences/ElectricFenceScope.h"
#include "gameplay/items/traps/walls/WallScope.h"
#include "gameplay/positioning/PositionableController.h"
#include "persons/CameraLookAtAndFollowController.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Content::Items {

namespace Eng = Platform::Engine;
namespace Traps = Brask::Gameplay::Items::Traps;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;

namespace {

// Sparks are numbered from zero, so 3 gives Spark0, Spark1 and Spark2.
constexpr int SparkCount = 3;

// What the trap camera looks at and follows: a child placed as the item is, beside the item's own.
void AddCameraTarget(Eng::SceneObject& root) {
    const auto target = root.CreateChild("CameraTarget");
    // The offset is local to the item's root: with an unscaled, unrotated root at (5, 0, 20) the
    // target starts at (5, 1, 20).
    target->Transform().SetLocalPosition(Eng::Vector3{0.0f, 1.0f, 0.0f});
    target->AddComponent<Brask::Gameplay::PositionableController>();
    target->AddComponent<Brask::Gameplay::Items::Persons::CameraLookAtAndFollowController>();
}

// The renderer goes on a named child, so the root carries only the components that drive the item.
void AddScenery(Eng::SceneObject& root, const char* name) {
    root.CreateChild(name)->AddComponent<Eng::Renderer>();
}

void AddBrokenFence(Eng::SceneObject& root) {
    AddScenery(root, "Fence");
    AddSpeaker(root);
    using Traps::Electric::Effects::Controllers::Shock::ElectricShockEffectController;
    root.AddComponent<ElectricShockEffectController>([&root](ElectricShockEffectController& shock) {
        shock._smokeSceneObject = root.CreateChild("Smoke");
        // The list of sparks is optional and has to be given a value first: emplace creates the
        // empty list that the loop then fills through the arrow.
        shock._sparksSceneObjects.emplace();
        for (int i = 0; i < SparkCount; ++i) {
            shock._sparksSceneObjects->push_back(root.CreateChild("Spark" + std::to_string(i)));
        }
        // Looped while the sparks run; the shock stops it.
        shock._shockSound = Clip("ElectricShock", 1.0f);
    });
}

// A live fence: the broken one's shock and sound, and a target for the trap camera that watches the jump.
void AddElectricFence(Eng::SceneObject& root) {
    // The whole build is shared, so a change to the broken fence reaches both electric traps.
    AddBrokenFence(root);
    AddCameraTarget(root);
}

}  // namespace

std::vector<SpawnerTemplate> TrapSpawners() {
    // In each entry the template is named after its key. The chasm's function adds a camera target
    // and no renderer, while the wall, the slope and the barrier are a single drawn child.
    return {
        SpawnerOf(SpawnerKey::ChasmTrap,
                  ItemScopeTemplate<Traps::Chasms::Installations::ChasmScope>("ChasmTrap", AddCameraTarget)),
        SpawnerOf(SpawnerKey::BrokenElectricFenceTrap,
                  ItemScopeTemplate<Traps::Electric::BrokenFences::Installations::BrokenElectricFenceScope>(
                      "BrokenElectricFenceTrap", AddBrokenFence)),
        SpawnerOf(SpawnerKey::WallTrap, ItemScopeTemplate<Traps::Walls::Installations::WallScope>(
                                            "WallTrap", [](Eng::SceneObject& root) { AddScenery(root, "Wall"); })),
        SpawnerOf(SpawnerKey::DownhillTrap,
                  ItemScopeTemplate<Traps::Downhills::Installations::DownhillScope>(
                      "DownhillTrap", [](Eng::SceneObject& root) { AddScenery(root, "Slope"); })),
        SpawnerOf(SpawnerKey::ElectricFenceTrap,
                  ItemScopeTemplate<Traps::Electric::Fences::Installations::ElectricFenceScope>("ElectricFenceTrap",
                                                                                                AddElectricFence)),
        SpawnerOf(SpawnerKey::DeadEndTrap,
                  ItemScopeTemplate<Traps::DeadEnds::Installations::DeadEndScope>(
                      "DeadEndTrap", [](Eng::SceneObject& root) { AddScenery(root, "Barrier"); })),
    };
}

}  // namespace Kavu::Content::Items
