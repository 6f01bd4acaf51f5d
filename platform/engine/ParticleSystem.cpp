/*
 * Switches particle effects on and off: Play and Stop both go through Apply, which gathers the
 * target systems first, then sets and records each one in turn.
 */
#include "platform/engine/ParticleSystem.h"

#include <memory>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Engine {

void ParticleSystem::Play(bool withChildren) {
    Apply(true, withChildren);
}

void ParticleSystem::Stop(bool withChildren) {
    Apply(false, withChildren);
}

void ParticleSystem::Apply(bool playing, bool withChildren) {
    std::vector<std::shared_ptr<ParticleSystem>> systems;
    if (withChildren) {
        // Passing true takes in inactive objects, and the search starts at this object itself, so
        // a second system beside this one follows too.
        systems = SceneObject().FindComponentsUnder<ParticleSystem>(true);
    } else {
        systems.push_back(std::dynamic_pointer_cast<ParticleSystem>(shared_from_this()));
    }
    auto& engine = HeadlessEngine::Current();
    for (const auto& system : systems) {
        system->_playing = playing;
        engine.Record("object", system->SceneObject().Path(), playing ? "ParticlesPlay" : "ParticlesStop");
    }
}

}  // namespace Kavu::Platform::Engine
