/*
 * Gives a person's root object three places where a hit can show, each with a plain and a bloody
 * particle effect, and one component on the root that refers to all three. AddHitEffects builds
 * the places first through AddImpact and then hands them to that component.
 */
#include "content/persons/PersonParts.h"

#include <memory>
#include <string>

#include "persons/health/hits/HitImpactEffectController.h"
#include "persons/health/hits/PersonHitEffectController.h"
#include "platform/engine/ParticleSystem.h"

namespace Kavu::Content::Persons {

namespace {

namespace Eng = Platform::Engine;
namespace Hits = Brask::Gameplay::Items::Persons::Hits;

// Builds `name` with the children "Hit" and "BloodyHit", so "Head" ends up as HitEffects/Head/Hit
// and HitEffects/Head/BloodyHit. It returns the controller, not the object, because that is what
// the component on the root stores.
std::shared_ptr<Hits::HitImpactEffectController> AddImpact(Eng::SceneObject& parent, const std::string& name) {
    const auto object = parent.CreateChild(name);
    const auto hit = object->CreateChild("Hit")->AddComponent<Eng::ParticleSystem>();
    const auto bloody = object->CreateChild("BloodyHit")->AddComponent<Eng::ParticleSystem>();
    return object->AddComponent<Hits::HitImpactEffectController>([&](Hits::HitImpactEffectController& impact) {
        impact._hit = hit;
        impact._bloodyHit = bloody;
    });
}

}  // namespace

void AddHitEffects(Eng::SceneObject& root) {
    const auto impacts = root.CreateChild("HitEffects");
    const auto head = AddImpact(*impacts, "Head");
    const auto legs = AddImpact(*impacts, "Legs");
    const auto body = AddImpact(*impacts, "Body");
    root.AddComponent<Hits::PersonHitEffectController>([&](Hits::PersonHitEffectController& effects) {
        effects._head = head;
        effects._legs = legs;
        effects._body = body;
    });
}

}  // namespace Kavu::Content::Persons
