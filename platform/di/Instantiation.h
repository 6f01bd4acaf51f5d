#pragma once

#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/scenes/Instantiate.h"
#include "platform/scenes/Template.h"

namespace Kavu::Platform::DI {

class Container;

// Instantiates a template "with injection" by `container`: under a ParentOverride of the container's scope, so
// the instance's own scopes take it as parent and inject what they register; before activation the container
// injects the IInjectable components that lie under no scope of the instance, in pre-order.
std::shared_ptr<Engine::SceneObject> InstantiateWithInjection(const Scenes::Template& templ,
                                                              const std::shared_ptr<Engine::SceneObject>& parent,
                                                              Container& container,
                                                              const Scenes::Placement& placement = {});

}  // namespace Kavu::Platform::DI
