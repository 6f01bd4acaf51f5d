/*
 * Instantiates a template under a parent override and injects the components that no scope inside
 * the new instance covers. The callback given to Scenes::Instantiate starts the recursive walk at
 * the instance's root.
 */
#include "platform/di/Instantiation.h"

#include "platform/di/Container.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/IInjectable.h"
#include "platform/di/ParentOverride.h"

namespace Kavu::Platform::DI {
namespace {

void InjectUnscoped(Engine::SceneObject& object, Container& container) {
    // Looks at every component before injecting any, so a scope ends the walk for this object and
    // its whole subtree wherever it stands in the list.
    for (const auto& component : object.Components()) {
        if (component->IsContainerScope()) {
            return;
        }
    }
    // Iterates over a copy, because InjectFrom runs component code that could change the object's
    // own list.
    const auto components = object.Components();
    for (const auto& component : components) {
        if (auto* injectable = dynamic_cast<IInjectable*>(component.get())) {
            injectable->InjectFrom(container);
        }
    }
    for (const auto& child : object.Children()) {
        InjectUnscoped(*child, container);
    }
}

}  // namespace

std::shared_ptr<Engine::SceneObject> InstantiateWithInjection(const Scenes::Template& templ,
                                                              const std::shared_ptr<Engine::SceneObject>& parent,
                                                              Container& container,
                                                              const Scenes::Placement& placement) {
    const ParentOverride guard(container.RequireScope());
    return Scenes::Instantiate(templ, parent, placement,
                               [&container](Engine::SceneObject& root) { InjectUnscoped(root, container); });
}

}  // namespace Kavu::Platform::DI
