#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/scenes/Template.h"

namespace Kavu::Platform::Scenes {

// Where an instance goes: a local position and rotation under the parent, or a world pose, or no pose at all, so
// that the root keeps the pose its template gave it; optionally left inactive (nothing in it wakes until it is
// activated) or hidden from the hierarchy.
struct Placement {
    struct Pose {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        bool world = false;
    };

    // Empty: the root keeps its template's pose.
    std::optional<Pose> pose;
    bool active = true;
    bool hidden = false;

    static Placement Local(Engine::Vector3 position = {}, Engine::Quaternion rotation = {}) {
        return {.pose = Pose{position, rotation, false}};
    }
    static Placement World(Engine::Vector3 position, Engine::Quaternion rotation = {}) {
        return {.pose = Pose{position, rotation, true}};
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

// Builds the template under `parent` (a root of the active scene when empty), places it when the placement has a
// pose, activates it as one batch and returns the root, named after the template. `beforeActivation` runs on the
// built, placed root just before the batch: the container injects there the components that no scope of the
// instance covers.
std::shared_ptr<Engine::SceneObject> Instantiate(
    const Template& templ, const std::shared_ptr<Engine::SceneObject>& parent, const Placement& placement = {},
    const std::function<void(Engine::SceneObject& root)>& beforeActivation = nullptr);

}  // namespace Kavu::Platform::Scenes
