/*
 * Collects registrations as Detail::Registration records, then hands the whole list to one new
 * Container. Each registration form here goes through Add, which refuses work after the build, and
 * then fills in how the object comes about: a maker, a ready instance or a scene lookup. Makers
 * and lookups only run once a container uses them, so a scene object that has vanished by then is
 * reported at that point, not at registration. Build passes on parent, scope and origin before
 * Container::Finish does the construction.
 */
#include "platform/di/ContainerBuilder.h"

namespace Kavu::Platform::DI {

std::shared_ptr<Detail::Registration> ContainerBuilder::Add(const Detail::TypeFacts& facts, Lifetime lifetime) {
    ThrowIfBuilt();
    auto registration = std::make_shared<Detail::Registration>();
    registration->type = facts.type;
    registration->typeName = Text::TypeName(facts.type.Index());
    registration->lifetime = lifetime;
    registration->asDisposable = facts.asDisposable;
    registration->token = facts.token;
    _registrations.push_back(registration);
    // The list and the caller share this record, so whatever a caller sets on it after Add returns
    // still reaches the container.
    return registration;
}

std::shared_ptr<Detail::Registration> ContainerBuilder::AddMade(const Detail::TypeFacts& facts, Lifetime lifetime,
                                                                Detail::Maker make) {
    auto registration = Add(facts, lifetime);
    registration->make = make;
    return registration;
}

std::shared_ptr<Detail::Registration> ContainerBuilder::AddInstance(const Detail::TypeFacts& facts,
                                                                    Detail::ErasedPtr instance) {
    if (!instance) {
        throw ContainerError("RegisterInstance of " + Text::TypeName(facts.type.Index()) + " was given no instance");
    }
    auto registration = Add(facts, Lifetime::Singleton);
    // Add has just copied the type's disposer. Clearing it keeps an IDisposable instance from
    // being disposed by a container that did not build it.
    registration->asDisposable = nullptr;
    registration->object = std::move(instance);
    registration->hasObject = true;
    return registration;
}

std::shared_ptr<Detail::Registration> ContainerBuilder::AddComponentUnder(const Detail::TypeFacts& facts,
                                                                          Engine::Transform& transform,
                                                                          Detail::ComponentFinder find,
                                                                          Detail::ComponentInjector inject) {
    auto registration = Add(facts, Lifetime::Singleton);
    registration->asDisposable = nullptr;
    std::weak_ptr<Engine::Transform> weak = transform.SharedFromThis();
    // Path and type name are copied now because the error must still name them when the transform
    // no longer exists.
    registration->find = [weak, path = transform.SceneObject().Path(), typeName = registration->typeName,
                          find](Container&) -> Detail::ErasedPtr {
        const auto under = weak.lock();
        if (!under) {
            throw ContainerError("The object " + path + " to find " + typeName + " under is gone");
        }
        auto found = find(under->SceneObject());
        if (!found) {
            throw ContainerError("No " + typeName + " under " + path);
        }
        return found;
    };
    registration->inject = inject;
    return registration;
}

std::shared_ptr<Detail::Registration> ContainerBuilder::AddComponentInNewInstance(
    const Detail::TypeFacts& facts, std::shared_ptr<const Scenes::Template> templ, Engine::Transform& parent,
    Lifetime lifetime, Detail::ComponentFinder find) {
    if (!templ) {
        throw ContainerError("RegisterComponentInNewInstance of " + Text::TypeName(facts.type.Index()) +
                             " was given no template");
    }
    auto registration = Add(facts, lifetime);
    registration->asDisposable = nullptr;
    std::weak_ptr<Engine::Transform> weak = parent.SharedFromThis();
    // Captures the name, not the registration: the registration owns this closure, so capturing it
    // would form a reference cycle and leak both.
    registration->make = [templ = std::move(templ), weak, typeName = registration->typeName,
                          find](Container&) -> Detail::ErasedPtr {
        const auto under = weak.lock();
        if (!under) {
            throw ContainerError("The parent of a new " + templ->name + " instance is gone");
        }
        const auto root = Scenes::Instantiate(*templ, under->SceneObject().SharedFromThis());
        auto found = find(*root);
        if (!found) {
            throw ContainerError("The template " + templ->name + " has no " + typeName);
        }
        return found;
    };
    return registration;
}

void ContainerBuilder::ThrowIfBuilt() const {
    if (_built) {
        throw ContainerError("The container builder has built its container already");
    }
}

std::shared_ptr<Container> ContainerBuilder::Build() {
    ThrowIfBuilt();
    // Set before anything can fail, so a failed build also uses up the builder; its registrations
    // have been moved out by then.
    _built = true;
    auto container = Container::Create();
    container->_origin = _origin;
    container->_scope = _scope;
    container->_state.parent = _parent;
    container->_state.registrations = std::move(_registrations);
    try {
        container->Finish();
    } catch (...) {
        // The build's own error is the one to report; a failing Dispose() of a half-built object is not.
        try {
            container->Dispose();
        } catch (...) {
        }
        // The inner handler has ended, so this rethrows the exception from Finish even when
        // Dispose threw as well.
        throw;
    }
    return container;
}

}  // namespace Kavu::Platform::DI
