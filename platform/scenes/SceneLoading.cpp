/*
 * Queues scene loads and unloads on the engine, keeps the registered scenes and templates, and
 * builds objects from templates. A load or unload records its request and returns a task at once;
 * the queued operation holds a copy of the completion source and settles that task when it runs. A
 * scene therefore has to be registered before its request runs, not before the request is made.
 * Instantiate does not queue: it builds during the call and returns the root.
 */
#include "platform/scenes/SceneLoading.h"

#include <exception>
#include <map>

#include "platform/async/CompletionSource.h"
#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/scenes/Instantiate.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/scenes/Template.h"

namespace Kavu::Platform::Scenes {
namespace {

namespace Eng = Kavu::Platform::Engine;

SceneRegistry& Registry() {
    return Eng::HeadlessEngine::Current().Extension<SceneRegistry>();
}

}  // namespace

void SceneLoading::RegisterScene(SceneDefinition definition) {
    auto& scenes = Registry().scenes;
    // The key is a copy because the stored definition must keep its own name, which
    // LoadAdditiveAsync later passes to BuildScene.
    auto name = definition.name;
    scenes.insert_or_assign(std::move(name), std::move(definition));
}

Async::Task<> SceneLoading::LoadAdditiveAsync(std::string name) {
    auto& engine = Eng::HeadlessEngine::Current();
    engine.Record("scene", name, "LoadRequested");
    Async::CompletionSource<> source;
    // The name is looked up when the request runs, as an unload's is, so an unknown one faults in the scene phase.
    engine.QueueSceneOperation([source, name = std::move(name)]() mutable {
        auto& current = Eng::HeadlessEngine::Current();
        try {
            const auto& scenes = Registry().scenes;
            const auto it = scenes.find(name);
            if (it == scenes.end()) {
                throw Eng::InvalidOperationError("Scene " + name + " is not registered");
            }
            // Copied out of the registry, so a builder that registers another scene under this
            // name replaces the map entry without destroying the function that is running.
            const auto definition = it->second;
            current.BuildScene(definition.name, definition.build);
        } catch (const std::exception& error) {
            current.Record("scene", name, "LoadFailed", {{"error", error.what()}});
            // current_exception keeps the thrown object with its real type; a copy of `error`
            // would be cut down to std::exception.
            source.TrySetException(std::current_exception());
            return;
        }
        // Recorded before the task completes, so this entry precedes whatever the code waiting on
        // the load records.
        current.Record("scene", name, "Loaded");
        source.TrySetResult();
    });
    return source.GetTask();
}

Async::Task<> SceneLoading::UnloadAsync(std::string name) {
    auto& engine = Eng::HeadlessEngine::Current();
    engine.Record("scene", name, "UnloadRequested");
    Async::CompletionSource<> source;
    engine.QueueSceneOperation([source, name = std::move(name)]() mutable {
        auto& current = Eng::HeadlessEngine::Current();
        const auto scene = current.FindScene(name);
        if (!scene) {
            // No exception is in flight here, so the pointer is made directly. Unlike a failed
            // load, this path leaves no failure entry; only the task tells of it.
            source.TrySetException(
                std::make_exception_ptr(Eng::InvalidOperationError("Scene " + name + " is not loaded")));
            return;
        }
        current.UnloadScene(scene);
        current.Record("scene", name, "Unloaded");
        source.TrySetResult();
    });
    return source.GetTask();
}

std::shared_ptr<Eng::Scene> SceneLoading::Find(const std::string& name) {
    return Eng::HeadlessEngine::Current().FindScene(name);
}

void SceneLoading::SetActiveScene(const std::shared_ptr<Eng::Scene>& scene) {
    Eng::HeadlessEngine::Current().SetActiveScene(scene);
}

std::shared_ptr<Eng::Scene> SceneLoading::ActiveScene() {
    return Eng::HeadlessEngine::Current().ActiveScene();
}

std::shared_ptr<Eng::SceneObject> SceneLoading::FirstRootOfActiveScene() {
    const auto scene = ActiveScene();
    return scene ? scene->FirstRoot() : nullptr;
}

std::shared_ptr<const Template> Templates::Register(Template templ) {
    auto shared = std::make_shared<const Template>(std::move(templ));
    // The registry and the caller share one template, so registering the name again leaves a
    // template already handed out intact.
    Registry().templates.insert_or_assign(shared->name, shared);
    return shared;
}

std::shared_ptr<const Template> Templates::Find(const std::string& name) {
    const auto& templates = Registry().templates;
    const auto it = templates.find(name);
    return it == templates.end() ? nullptr : it->second;
}

std::shared_ptr<Eng::SceneObject> Instantiate(const Template& templ, const std::shared_ptr<Eng::SceneObject>& parent,
                                              const Placement& placement,
                                              const std::function<void(Eng::SceneObject& root)>& beforeActivation) {
    auto& engine = Eng::HeadlessEngine::Current();
    auto root = engine.BuildObject(parent, templ.name, [&](Eng::SceneObject& object) {
        // The template builds first so that the placement can override the root's pose. A template
        // with no builder still gives a root, which is placed like the others.
        if (templ.build) {
            templ.build(object);
        }
        if (const auto& pose = placement.pose) {
            auto& transform = object.Transform();
            if (pose->world) {
                transform.SetPositionAndRotation(pose->position, pose->rotation);
            } else {
                // Under an unrotated, unscaled parent at x 10, a position of x 2 ends at world x
                // 12 here, but at world x 2 in the branch above.
                transform.SetLocalPosition(pose->position);
                transform.SetLocalRotation(pose->rotation);
            }
        }
        // The hidden flag is written either way and so replaces what the template set, while an
        // active placement leaves a root that its template deactivated as it is.
        object.SetHidden(placement.hidden);
        if (!placement.active) {
            object.SetActive(false);
        }
        if (beforeActivation) {
            beforeActivation(object);
        }
    });
    engine.Record("scene", root->Path(), "Instantiate", {{"template", templ.name}});
    return root;
}

}  // namespace Kavu::Platform::Scenes
