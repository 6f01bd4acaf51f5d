#pragma once

#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/SceneDefinition.h"

namespace Kavu::Platform::Scenes {

// Loading and unloading scenes by name. Both run in the scene phase of the next frame, in request order, and
// their tasks complete there, after the scene is built and activated or its objects destroyed.
class SceneLoading {
public:
    // A later registration under the same name replaces the earlier one.
    static void RegisterScene(SceneDefinition definition);

    // A name nobody registered by the time the request runs faults the task with InvalidOperationError; a builder
    // that throws faults it with its own exception.
    static Async::Task<> LoadAdditiveAsync(std::string name);
    // Faults with InvalidOperationError when no scene of that name is loaded by the time the request runs.
    static Async::Task<> UnloadAsync(std::string name);

    // The first loaded scene of the name; empty when none is.
    static std::shared_ptr<Engine::Scene> Find(const std::string& name);
    static void SetActiveScene(const std::shared_ptr<Engine::Scene>& scene);
    // Empty when no scene is loaded.
    static std::shared_ptr<Engine::Scene> ActiveScene();
    // Empty when there is no active scene or it has no root.
    static std::shared_ptr<Engine::SceneObject> FirstRootOfActiveScene();
};

}  // namespace Kavu::Platform::Scenes
