#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/ContainerError.h"
#include "platform/di/IResolver.h"
#include "platform/di/Injection.h"
#include "platform/di/Lifetime.h"
#include "platform/di/Registration.h"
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
        registration->make = [](Container& building) -> Detail::ErasedPtr {
            return Detail::MakeInjected<T>(building);
        };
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
        registration->type = std::type_index(typeid(V));
        registration->typeName = Text::TypeName<V>();
        registration->lifetime = Lifetime::Scoped;
        registration->make = [fn = std::move(fn)](Container& building) -> Detail::ErasedPtr {
            return std::make_shared<V>(fn(static_cast<IResolver&>(building)));
        };
        registration->exposures.push_back(Detail::Exposure{registration->type, &Detail::Identity});
        _registrations.push_back(std::move(registration));
    }

    // Builds the container: component lookups, their injection, then the entry points (Initialize() runs here).
    // A failure disposes what was built and propagates. A builder builds once.
    std::shared_ptr<Container> Build();

protected:
    template <class T>
    std::shared_ptr<Detail::Registration> Add(Lifetime lifetime) {
        ThrowIfBuilt();
        auto registration = std::make_shared<Detail::Registration>();
        registration->type = std::type_index(typeid(T));
        registration->typeName = Text::TypeName<T>();
        registration->lifetime = lifetime;
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            registration->asDisposable = &Detail::AsDisposable<T>;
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
