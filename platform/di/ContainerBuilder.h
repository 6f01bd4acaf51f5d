#pragma once

#include <functional>
#include <memory>
#include <optional>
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

namespace Detail {

// What every registration of T needs to know of T, as constants: one per type, however many registrations name
// it, so that the registration itself is the same code for every type.
struct TypeFacts {
    TypeId type;
    IDisposable* (*asDisposable)(const ErasedPtr&);
    std::optional<Exposure> token;
};

template <class T>
consteval TypeFacts MakeFacts() {
    TypeFacts facts{TypeId::Of<T>(), nullptr, std::nullopt};
    if constexpr (std::is_base_of_v<IDisposable, T>) {
        facts.asDisposable = &AsDisposable<T>;
    }
    if constexpr (std::is_base_of_v<Engine::Managed, T>) {
        facts.token = Exposure{TypeId::Of<Text::TypeTag<T>>(), &CastTo<T, Engine::Managed>};
    }
    return facts;
}

template <class T>
inline constexpr TypeFacts FactsOf = MakeFacts<T>();

using Maker = ErasedPtr (*)(Container& building);
using ComponentFinder = ErasedPtr (*)(const Engine::SceneObject& under);
using ComponentInjector = void (*)(Container& building, const ErasedPtr& object);

// The one function per type that builds it: every registration of T points at it.
template <class T>
ErasedPtr MakeErased(Container& building) {
    return MakeInjected<T>(building);
}

template <class T>
ErasedPtr FindErased(const Engine::SceneObject& under) {
    return under.FindComponentUnder<T>(true);
}

template <class T>
void InjectErased(Container& building, const ErasedPtr& object) {
    InjectInto(building, *static_cast<T*>(object.get()));
}

}  // namespace Detail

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
        return RegistrationBuilder<T>(AddMade(Detail::FactsOf<T>, lifetime, &Detail::MakeErased<T>));
    }

    // An existing object; the container never disposes it.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        return RegistrationBuilder<T>(AddInstance(Detail::FactsOf<T>, std::move(instance)));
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
        return RegistrationBuilder<T>(
            AddComponentUnder(Detail::FactsOf<T>, transform, &Detail::FindErased<T>, &Detail::InjectErased<T>));
    }

    // Instantiates the template under `parent` at each build of the registration (its scopes wake as the
    // instance activates, parented by the override in force) and gives the instance's first T. The engine owns it.
    template <class T>
    RegistrationBuilder<T> RegisterComponentInNewInstance(std::shared_ptr<const Scenes::Template> templ,
                                                          Engine::Transform& parent, Lifetime lifetime) {
        return RegistrationBuilder<T>(
            AddComponentInNewInstance(Detail::FactsOf<T>, std::move(templ), parent, lifetime, &Detail::FindErased<T>));
    }

    // Builds the container: component lookups, their injection, then the entry points (Initialize() runs here).
    // A failure disposes what was built and propagates. A builder builds once.
    std::shared_ptr<Container> Build();

protected:
    template <class T>
    std::shared_ptr<Detail::Registration> Add(Lifetime lifetime) {
        return Add(Detail::FactsOf<T>, lifetime);
    }

    // The type-independent part of every registration form, out of line.
    std::shared_ptr<Detail::Registration> Add(const Detail::TypeFacts& facts, Lifetime lifetime);
    std::shared_ptr<Detail::Registration> AddMade(const Detail::TypeFacts& facts, Lifetime lifetime,
                                                  Detail::Maker make);
    std::shared_ptr<Detail::Registration> AddInstance(const Detail::TypeFacts& facts, Detail::ErasedPtr instance);
    std::shared_ptr<Detail::Registration> AddComponentUnder(const Detail::TypeFacts& facts,
                                                            Engine::Transform& transform, Detail::ComponentFinder find,
                                                            Detail::ComponentInjector inject);
    std::shared_ptr<Detail::Registration> AddComponentInNewInstance(const Detail::TypeFacts& facts,
                                                                    std::shared_ptr<const Scenes::Template> templ,
                                                                    Engine::Transform& parent, Lifetime lifetime,
                                                                    Detail::ComponentFinder find);

    void ThrowIfBuilt() const;

    std::vector<std::shared_ptr<Detail::Registration>> _registrations;

private:
    std::shared_ptr<Container> _parent;
    std::weak_ptr<ContainerScope> _scope;
    std::string _origin;
    bool _built = false;
};

}  // namespace Kavu::Platform::DI
