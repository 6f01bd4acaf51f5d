#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/items/ItemParts.h"
#include "gameplay/items/continuous/ContinuousPathItemController.h"
#include "gameplay/items/continuous/GroundScope.h"
#include "gameplay/items/extras/ExtraScope.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Content::Items {

namespace Eng = Platform::Engine;
namespace Items = Brask::Gameplay::Items;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;

namespace {

// Fence pieces along a ground piece, one per 5 units of its length: enough for the longest stretch between two
// items of an episode; a longer one would only leave its far end unfenced.
constexpr int FencePieceCount = 16;

TemplatePtr ExtraTemplate(const std::string& name) {
    return ItemScopeTemplate<Items::Extras::ExtraScope>(
        name, [](Eng::SceneObject& root) { root.CreateChild("Scenery")->AddComponent<Eng::Renderer>(); });
}

std::vector<TemplatePtr> ExtraTemplates(const std::string& prefix, std::initializer_list<const char*> names) {
    std::vector<TemplatePtr> templates;
    for (const char* name : names) {
        templates.push_back(ExtraTemplate(prefix + name));
    }
    return templates;
}

// A fence piece stands at the start of its 5 units, counted from the start of the stretch.
std::vector<std::shared_ptr<Eng::SceneObject>> AddFence(Eng::SceneObject& parent, float side) {
    std::vector<std::shared_ptr<Eng::SceneObject>> pieces;
    for (int i = 0; i < FencePieceCount; ++i) {
        const auto piece = parent.CreateChild("Piece" + std::to_string(i));
        piece->Transform().SetLocalPosition(Eng::Vector3{
            side, 0.0f, Items::Continuous::ContinuousPathItemController::FencePieceLength * static_cast<float>(i)});
        piece->AddComponent<Eng::Renderer>();
        pieces.push_back(piece);
    }
    return pieces;
}

void AddGround(Eng::SceneObject& root) {
    using Items::Continuous::ContinuousPathItemController;
    // The surface runs along its local forward axis from the item's origin; the controller stretches it.
    const auto surface = root.CreateChild("Surface");
    surface->AddComponent<Eng::Renderer>();
    const auto farFence = root.CreateChild("FarFenceBody");
    farFence->AddComponent<Eng::Renderer>();
    const auto nearPieces = AddFence(*root.CreateChild("RustFence"), -2.0f);
    const auto farPieces = AddFence(*root.CreateChild("FarFence"), 2.0f);
    root.AddComponent<ContinuousPathItemController>([&](ContinuousPathItemController& controller) {
        controller._groundTransform = surface->TransformPtr();
        controller._rustFenceSceneObjects = nearPieces;
        controller._farFenceSceneObjects = farPieces;
        controller._farFenceTransform = farFence->TransformPtr();
    });
}

}  // namespace

std::vector<SpawnerTemplate> ExtraSpawners() {
    // The spawner keeps one extra per template and moves the oldest onward once all are out, so a key has as many
    // looks as one spawn window can hold of its extras (the easy episode's ten; the first window covers the whole
    // tutorial): no extra the player has still to pass is moved away.
    return {
        SpawnerOfVariants(
            SpawnerKey::ExtraEpisode1,
            ExtraTemplates("ExtraEpisode1", {"Building", "Lamp", "Billboard", "Kiosk", "Building2", "Lamp2",
                                             "Billboard2", "Kiosk2", "Building3", "Lamp3", "Billboard3", "Kiosk3"})),
        SpawnerOfVariants(SpawnerKey::ExtraStuffEpisode1,
                          ExtraTemplates("ExtraStuffEpisode1", {"Boxes", "Tyres", "Pallets"})),
        // The hard episode's street has the easy one's count of extras, in its own dark looks.
        SpawnerOfVariants(
            SpawnerKey::ExtraEpisode2,
            ExtraTemplates("ExtraEpisode2", {"Ruin", "DeadTree", "Grave", "Shack", "Ruin2", "DeadTree2", "Grave2",
                                             "Shack2", "Ruin3", "DeadTree3", "Grave3", "Shack3"})),
        SpawnerOfVariants(SpawnerKey::ExtraStuffEpisode2,
                          ExtraTemplates("ExtraStuffEpisode2", {"Bones", "Cages", "Sacks"})),
        // The factory yard of the scorpion episodes: an extra and a stuff item (billboards in the first scorpion
        // episode) before each of their three items after the boss, so a look each is enough.
        SpawnerOfVariants(SpawnerKey::ExtraEpisode3,
                          ExtraTemplates("ExtraEpisode3", {"Warehouse", "Crane", "Chimney"})),
        SpawnerOfVariants(SpawnerKey::ExtraEpisode3Billboards,
                          ExtraTemplates("ExtraEpisode3Billboards", {"Billboard", "Billboard2", "Billboard3"})),
        SpawnerOfVariants(SpawnerKey::ExtraStuffEpisode3,
                          ExtraTemplates("ExtraStuffEpisode3", {"Pipes", "Drums", "Crates"})),
        // The building the boss stands on, at the boss's own distance.
        SpawnerOf(SpawnerKey::ExtraEpisode3Tower, ExtraTemplate("ExtraEpisode3Tower")),
    };
}

std::vector<SpawnerTemplate> ContinuousSpawners() {
    return {SpawnerOf(SpawnerKey::GroundEpisode1,
                      ItemScopeTemplate<Items::Continuous::GroundScope>("GroundEpisode1", AddGround)),
            SpawnerOf(SpawnerKey::GroundEpisode2,
                      ItemScopeTemplate<Items::Continuous::GroundScope>("GroundEpisode2", AddGround)),
            SpawnerOf(SpawnerKey::GroundEpisode3,
                      ItemScopeTemplate<Items::Continuous::GroundScope>("GroundEpisode3", AddGround)),
            SpawnerOf(SpawnerKey::GroundEpisode4,
                      ItemScopeTemplate<Items::Continuous::GroundScope>("GroundEpisode4", AddGround))};
}

}  // namespace Kavu::Content::Items
