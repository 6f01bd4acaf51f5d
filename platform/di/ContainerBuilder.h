#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/ContainerError.h"
#include "platform/di/IResolver.h"
#include "platform/di/Injection.h"
#include "platform/di/Lifetime.h"
#include "platform/di/Registration.h"
#include "platform/di/TypeId.h"
#include "platform/engine/Managed.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/scenes/Instantiate.h"
#include "platform/scenes/Template.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::DI {

// Collects registrations, then builds one container. Registration order is kept: it decides which registration
// of a type wins (the last), the order of ResolveAll, and the order in which entry points are built.
class ContainerBuilder {
public:
    ContainerBuilder() = default;
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    // The container resolution falls back to; may be empty.
    void SetParent(std::shared_ptr<Container> parent) { _parent = std::move(parent); }
    const std::shared_ptr<Container>& Parent() const { return _parent; }
    void SetOrigin(std::string origin) { _origin = std::move(origin); }
    void SetScope(std::weak_ptr<ContainerScope> scope) { _scope = std::move(scope); }

    // T built from T::Inject (default-made without it).
    template <class T>
    RegistrationBuilder<T> Register(Lifetime lifetime) {
        auto registration = Add<T>(lifetime);
        registration->make = [](Container& building) -> Detail::ErasedPtr { return Detail::MakeInjected<T>(building); };
        return RegistrationBuilder<T>(registration);
    }

    // An existing object; the container never disposes it.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        if (!instance) {
            throw ContainerError("RegisterInstance of " + Text::TypeName<T>() + " was given no instance");
        }
        auto registration = Add<T>(Lifetime::Singleton);
        registration->asDisposable = nullptr;
        registration->object = std::move(instance);
        registration->hasObject = true;
        return RegistrationBuilder<T>(registration);
    }

    // fn(IResolver&) -> shared_ptr<T>, called with the building container (the registering one for a singleton,
    // the resolving one otherwise).
    template <class T, class F>
    RegistrationBuilder<T> RegisterFactory(F fn, Lifetime lifetime) {
        auto registration = Add<T>(lifetime);
        registration->make = [fn = std::move(fn)](Container& building) -> Detail::ErasedPtr {
            std::shared_ptr<T> made = fn(static_cast<IResolver&>(building));
            if (!made) {
                throw ContainerError("The factory of " + Text::TypeName<T>() + " returned no object");
            }
            return made;
        };
        return RegistrationBuilder<T>(registration);
    }

    // A value made by fn(IResolver&) once per resolving container, resolved (and injected) as V.
    template <class V, class F>
    void RegisterValue(F fn) {
        ThrowIfBuilt();
        auto registration = std::make_shared<Detail::Registration>();
        registration->kind = Detail::Registration::Kind::Value;
        registration->type = TypeId::Of<V>();
        registration->typeName = Text::TypeName<V>();
        registration->lifetime = Lifetime::Scoped;
        registration->make = [fn = std::move(fn)](Container& building) -> Detail::ErasedPtr {
            return std::make_shared<V>(fn(static_cast<IResolver&>(building)));
        };
        registration->exposures.push_back(Detail::Exposure{registration->type, &Detail::Identity});
        _registrations.push_back(std::move(registration));
    }

    // The first T under the transform in pre-order, inactive objects included, looked up when the container
    // builds (none is a ContainerError) and injected (its Construct) at the end of the build. Never disposed: the
    // engine owns it.
    template <class T>
    RegistrationBuilder<T> RegisterComponentUnder(Engine::Transform& transform) {
        auto registration = Add<T>(Lifetime::Singleton);
        registration->asDisposable = nullptr;
        std::weak_ptr<Engine::Transform> weak = transform.SharedFromThis();
        registration->find = [weak, path = transform.SceneObject().Path()](Container&) -> Detail::ErasedPtr {
            const auto under = weak.lock();
            if (!under) {
                throw ContainerError("The object " + path + " to find " + Text::TypeName<T>() + " under is gone");
            }
            auto found = under->SceneObject().template FindComponentUnder<T>(true);
            if (!found) {
                throw ContainerError("No " + Text::TypeName<T>() + " under " + path);
            }
            return found;
        };
        registration->inject = [](Container& building, const Detail::ErasedPtr& object) {
            InjectInto(building, *std::static_pointer_cast<T>(object));
        };
        return RegistrationBuilder<T>(registration);
    }

    // Instantiates the template under `parent` at each build of the registration (its scopes wake as the
    // instance activates, parented by the override in force) and gives the instance's first T. The engine owns it.
    template <class T>
    RegistrationBuilder<T> RegisterComponentInNewInstance(std::shared_ptr<const Scenes::Template> templ,
                                                          Engine::Transform& parent, Lifetime lifetime) {
        if (!templ) {
            throw ContainerError("RegisterComponentInNewInstance of " + Text::TypeName<T>() + " was given no template");
        }
        auto registration = Add<T>(lifetime);
        registration->asDisposable = nullptr;
        std::weak_ptr<Engine::Transform> weak = parent.SharedFromThis();
        registration->make = [templ, weak](Container&) -> Detail::ErasedPtr {
            const auto under = weak.lock();
            if (!under) {
                throw ContainerError("The parent of a new " + templ->name + " instance is gone");
            }
            const auto root = Scenes::Instantiate(*templ, under->SceneObject().SharedFromThis());
            auto found = root->template FindComponentUnder<T>(true);
            if (!found) {
                throw ContainerError("The template " + templ->name + " has no " + Text::TypeName<T>());
            }
            return found;
        };
        return RegistrationBuilder<T>(registration);
    }

    // Builds the container: component lookups, their injection, then the entry points (Initialize() runs here).
    // A failure disposes what was built and propagates. A builder builds once.
    std::shared_ptr<Container> Build();

protected:
    template <class T>
    std::shared_ptr<Detail::Registration> Add(Lifetime lifetime) {
        ThrowIfBuilt();
        auto registration = std::make_shared<Detail::Registration>();
        registration->type = TypeId::Of<T>();
        registration->typeName = Text::TypeName<T>();
        registration->lifetime = lifetime;
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            registration->asDisposable = &Detail::AsDisposable<T>;
        }
        if constexpr (std::is_base_of_v<Engine::Managed, T>) {
            registration->token = Detail::Exposure{TypeId::Of<Text::TypeTag<T>>(), &Detail::CastTo<T, Engine::Managed>};
        }
        _registrations.push_back(registration);
        return registration;
    }

    void ThrowIfBuilt() const;

    std::vector<std::shared_ptr<Detail::Registration>> _registrations;

private:
    std::shared_ptr<Container> _parent;
    std::weak_ptr<ContainerScope> _scope;
    std::string _origin;
    bool _built = false;
};

}  // namespace Kavu::Platform::DI
