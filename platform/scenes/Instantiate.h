#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/scenes/Template.h"

namespace Kavu::Platform::Scenes {

// Where an instance goes: a local position and rotation under the parent, or a world pose; optionally left
// inactive (nothing in it wakes until it is activated) or hidden from the hierarchy.
struct Placement {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    bool world = false;
    bool active = true;
    bool hidden = false;

    static Placement Local(Engine::Vector3 position = {}, Engine::Quaternion rotation = {}) {
        return {position, rotation, false, true, false};
    }
    static Placement World(Engine::Vector3 position, Engine::Quaternion rotation = {}) {
        return {position, rotation, true, true, false};
    }
    Placement Inactive() const {
        auto copy = *this;
        copy.active = false;
        return copy;
    }
    Placement Hidden() const {
        auto copy = *this;
        copy.hidden = true;
        return copy;
    }
};

// Builds the template under `parent` (a root of the active scene when empty), places it, activates it as one
// batch and returns the root, named after the template. `beforeActivation` runs on the built, placed root just
// before the batch: the container injects there the components that no scope of the instance covers.
std::shared_ptr<Engine::SceneObject> Instantiate(
    const Template& templ, const std::shared_ptr<Engine::SceneObject>& parent, const Placement& placement = {},
    const std::function<void(Engine::SceneObject& root)>& beforeActivation = nullptr);

}  // namespace Kavu::Platform::Scenes
