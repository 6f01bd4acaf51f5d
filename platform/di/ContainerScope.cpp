/*
 * Ties a container's life to a scene component. Waking chooses the parent container, lets
 * Configure fill a builder, builds, and then queues the resulting start and tick entries with the
 * engine; Dispose withdraws the ticks and disposes the container. The parent choice relies on
 * _builtUnder, which each scope records at its wake for the scopes below it, so an upper scope has
 * to wake before a lower one.
 */
#include "platform/di/ContainerScope.h"

#include "platform/di/ContainerError.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/ITickEntry.h"
#include "platform/di/Instantiation.h"
#include "platform/di/ParentOverride.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::DI {

void ContainerScope::Configure(ContainerBuilder& builder) {
    static_cast<void>(builder);
}

std::string ContainerScope::OriginText() const {
    if (!IsDestroyed()) {
        _objectName = SceneObject().Name();
    }
    return _objectName + " (" + Text::TypeName(std::type_index(typeid(*this))) + ")";
}

// The nearest scope above this one (an earlier scope on its own object, else one on the nearest ancestor that has
// any) was built under the same override. A walk of the tree, at build time only.
bool ContainerScope::NestedInBuildUnder(std::uint64_t overrideId) const {
    const auto* own = &SceneObject();
    for (auto object = SceneObject().SharedFromThis(); object; object = object->Parent()) {
        const ContainerScope* nearest = nullptr;
        for (const auto& component : object->Components()) {
            // Scopes listed after this one on its own object do not count as above it: with
            // components A, this, B the result is A. The break leaves only the inner loop, so an A
            // already found is still used.
            if (object.get() == own && component.get() == this) {
                break;
            }
            if (component->IsContainerScope()) {
                nearest = dynamic_cast<const ContainerScope*>(component.get());
            }
        }
        if (nearest != nullptr) {
            // Only the nearest scope decides. If it was built under 0 while 7 is asked for, the
            // answer is false, even when a scope higher up was built under 7.
            return nearest->_builtUnder == overrideId;
        }
    }
    return false;
}

std::shared_ptr<Platform::DI::Container> ContainerScope::ParentContainer() const {
    auto parentScope = parent.lock();
    const auto overriding = ParentOverride::Current();
    // Example: override 7 is in force and a template holds scope R with a scope C below it, whose
    // parent is R. R finds no scope above it built under 7 and takes the override; C finds R built
    // under 7 and keeps R. A scope without a set parent takes the override even when nested, but
    // never itself.
    if (overriding && overriding.get() != this && !(parentScope && NestedInBuildUnder(ParentOverride::CurrentId()))) {
        parentScope = overriding;
    }
    if (!parentScope) {
        return nullptr;
    }
    if (!parentScope->_container) {
        throw ContainerError("The parent scope " + parentScope->OriginText() + " of " + OriginText() +
                             " has no container");
    }
    return parentScope->_container;
}

void ContainerScope::OnWake() {
    ContainerBuilder builder;
    builder.SetParent(ParentContainer());
    // Recorded before Build, because building can instantiate templates whose scopes wake inside
    // it and may compare against this value.
    _builtUnder = ParentOverride::CurrentId();
    builder.SetOrigin(OriginText());
    builder.SetScope(std::dynamic_pointer_cast<ContainerScope>(shared_from_this()));
    Configure(builder);
    _container = builder.Build();
    auto& engine = Engine::HeadlessEngine::Current();
    engine.Record("di", SceneObject().Path(), "Build");
    ScheduleEntries();
}

void ContainerScope::ScheduleEntries() {
    auto& engine = Engine::HeadlessEngine::Current();
    const auto self = std::dynamic_pointer_cast<Component>(shared_from_this());
    const auto token = _container->Token();
    for (const auto& entry : _container->StartEntries()) {
        // The engine's callbacks hold entries weakly, leaving ownership with the container: an
        // entry released before its start phase is skipped.
        std::weak_ptr<IAsyncStartEntry> weak = entry;
        engine.AddStartEntry(self, "StartAsync", [weak, token] {
            if (const auto started = weak.lock()) {
                started->StartAsync(token).Forget();
            }
        });
    }
    for (const auto& entry : _container->TickEntries()) {
        std::weak_ptr<ITickEntry> weak = entry;
        _ticks.push_back(engine.AddTickEntry(self, "Tick", [weak] {
            if (const auto ticked = weak.lock()) {
                ticked->Tick();
            }
        }));
    }
}

void ContainerScope::Dispose() {
    if (Engine::HeadlessEngine::Exists()) {
        auto& engine = Engine::HeadlessEngine::Current();
        for (const auto id : _ticks) {
            engine.RemoveTickEntry(id);
        }
    }
    _ticks.clear();
    // Emptied before the container is disposed, so a Dispose call made during that disposal finds
    // nothing left to do.
    const auto container = std::move(_container);
    _container = nullptr;
    if (container) {
        if (Engine::HeadlessEngine::Exists() && !IsDestroyed()) {
            Engine::HeadlessEngine::Current().Record("di", SceneObject().Path(), "Dispose");
        }
        container->Dispose();
    }
}

void ContainerScope::OnDestroy() {
    // Called for its side effect: it stores the object's current name, if still available, for
    // later error texts.
    static_cast<void>(OriginText());
    Dispose();
    parent.reset();
}

Platform::DI::Container& ContainerScope::RequireContainer() const {
    if (!_container) {
        throw ContainerError("The scope " + OriginText() + " has no container");
    }
    return *_container;
}

std::shared_ptr<Engine::SceneObject> ContainerScope::CreateChildFromTemplate(
    const Scenes::Template& templ, const std::shared_ptr<Engine::SceneObject>& parentObject) {
    return InstantiateWithInjection(templ, parentObject, RequireContainer());
}

}  // namespace Kavu::Platform::DI
