#include "platform/di/Container.h"

#include <fmt/format.h>
#include <exception>

#include "platform/di/ContainerError.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IInitializeEntry.h"
#include "platform/di/ITickEntry.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::DI {
namespace {

struct Frame {
    const Detail::Registration* registration;
    const Container* building;
};

// The objects under construction, outermost first, across containers: a child resolving its parent's singleton
// continues the same chain.
std::vector<Frame>& BuildStack() {
    thread_local std::vector<Frame> stack;
    return stack;
}

std::string Chain(const std::vector<Frame>& frames, std::size_t from, const std::string& last) {
    std::string chain;
    for (std::size_t i = from; i < frames.size(); ++i) {
        chain += frames[i].registration->typeName + " -> ";
    }
    return chain + last;
}

class FramePush {
public:
    FramePush(const Detail::Registration& registration, const Container& building) {
        auto& stack = BuildStack();
        for (std::size_t i = 0; i < stack.size(); ++i) {
            if (stack[i].registration == &registration && stack[i].building == &building) {
                throw ContainerError("Circular dependency: " + Chain(stack, i, registration.typeName));
            }
        }
        stack.push_back(Frame{&registration, &building});
    }
    ~FramePush() { BuildStack().pop_back(); }
    FramePush(const FramePush&) = delete;
    FramePush& operator=(const FramePush&) = delete;
};

std::string Wrapped(const std::string& typeName, const std::exception& cause) {
    return fmt::format("Cannot build {}: {}: {}", typeName, Text::TypeName(std::type_index(typeid(cause))),
                       cause.what());
}

[[noreturn]] void ThrowMissing(std::type_index type) {
    auto message = "No registration for " + Text::TypeName(type);
    const auto& stack = BuildStack();
    if (!stack.empty()) {
        message += " (resolving " + Chain(stack, 0, Text::TypeName(type)) + ")";
    }
    throw ContainerError(message);
}

bool Exposes(const Detail::Registration& registration, std::type_index type) {
    for (const auto& exposure : registration.exposures) {
        if (exposure.type == type) {
            return true;
        }
    }
    return false;
}

template <class E>
std::shared_ptr<E> ExposedAs(const Detail::Registration& registration, const std::shared_ptr<void>& object) {
    for (const auto& exposure : registration.exposures) {
        if (exposure.type == std::type_index(typeid(E))) {
            return std::static_pointer_cast<E>(exposure.caster(object));
        }
    }
    return nullptr;
}

}  // namespace

Container::~Container() = default;

std::string Container::OriginText() const {
    if (const auto scope = _scope.lock(); scope && !scope->IsDestroyed()) {
        return scope->OriginText();
    }
    return _origin;
}

std::shared_ptr<IResolver> Container::Self() {
    ThrowIfDisposed();
    return std::dynamic_pointer_cast<Container>(shared_from_this());
}

std::shared_ptr<ContainerScope> Container::RequireScope() const {
    auto scope = _scope.lock();
    if (!scope) {
        throw ContainerError("No scope built this container");
    }
    return scope;
}

void Container::ThrowIfDisposed() const {
    if (_disposed) {
        throw ContainerError("container disposed");
    }
}

const std::vector<Container::Entry>* Container::Nearest(const EntryMap Container::*map, std::type_index type,
                                                        Container*& owner) {
    for (Container* container = this; container != nullptr; container = container->_parent.get()) {
        container->ThrowIfDisposed();
        const auto& entries = container->*map;
        const auto found = entries.find(type);
        if (found != entries.end() && !found->second.empty()) {
            owner = container;
            return &found->second;
        }
    }
    return nullptr;
}

std::shared_ptr<void> Container::ResolveObject(std::type_index type) {
    Container* owner = nullptr;
    const auto* entries = Nearest(&Container::_objects, type, owner);
    if (entries == nullptr) {
        ThrowMissing(type);
    }
    // Copied: building the object may run code that registers nothing but could still reshape the maps' storage.
    const Entry entry = entries->back();
    return entry.caster(Instance(*entry.registration, *owner));
}

std::vector<std::shared_ptr<void>> Container::ResolveAllObjects(std::type_index type) {
    Container* owner = nullptr;
    const auto* found = Nearest(&Container::_objects, type, owner);
    std::vector<std::shared_ptr<void>> result;
    if (found == nullptr) {
        return result;
    }
    const std::vector<Entry> entries = *found;
    for (const auto& entry : entries) {
        result.push_back(entry.caster(Instance(*entry.registration, *owner)));
    }
    return result;
}

std::shared_ptr<void> Container::ResolveValueObject(std::type_index type) {
    Container* owner = nullptr;
    const auto* entries = Nearest(&Container::_values, type, owner);
    if (entries == nullptr) {
        ThrowMissing(type);
    }
    const auto registration = entries->back().registration;
    const auto cached = _valueCache.find(registration.get());
    if (cached != _valueCache.end()) {
        return cached->second;
    }
    auto value = Build(*registration, *this);
    _valueCache.emplace(registration.get(), value);
    return value;
}

std::shared_ptr<void> Container::Instance(Detail::Registration& registration, Container& registering) {
    if (registration.hasObject) {
        return registration.object;
    }
    switch (registration.lifetime) {
        case Lifetime::Singleton: {
            auto object = registering.Build(registration, registering);
            registration.object = object;
            registration.hasObject = true;
            return object;
        }
        case Lifetime::Scoped: {
            const auto cached = _scoped.find(&registration);
            if (cached != _scoped.end()) {
                return cached->second;
            }
            auto object = Build(registration, *this);
            _scoped.emplace(&registration, object);
            return object;
        }
        case Lifetime::Transient:
            break;
    }
    return Build(registration, *this);
}

std::shared_ptr<void> Container::Build(Detail::Registration& registration, Container& building) {
    building.ThrowIfDisposed();
    std::shared_ptr<void> object;
    {
        const FramePush frame(registration, building);
        try {
            object = registration.make(building);
        } catch (const ContainerError&) {
            throw;
        } catch (const std::exception& cause) {
            throw ContainerError(Wrapped(registration.typeName, cause));
        } catch (...) {
            throw ContainerError("Cannot build " + registration.typeName + ": unknown error");
        }
    }
    if (registration.lifetime != Lifetime::Transient && registration.kind == Detail::Registration::Kind::Object) {
        building._built.push_back(
            Built{object, registration.asDisposable != nullptr ? registration.asDisposable(object) : nullptr});
    }
    return object;
}

std::shared_ptr<void> Container::Find(Detail::Registration& registration) {
    const FramePush frame(registration, *this);
    try {
        return registration.find(*this);
    } catch (const ContainerError&) {
        throw;
    } catch (const std::exception& cause) {
        throw ContainerError(Wrapped(registration.typeName, cause));
    }
}

void Container::Finish() {
    for (const auto& registration : _registrations) {
        if (registration->exposures.empty()) {
            registration->exposures.push_back(Detail::Exposure{registration->type, &Detail::Identity});
        }
        auto& map = registration->kind == Detail::Registration::Kind::Value ? _values : _objects;
        for (const auto& exposure : registration->exposures) {
            map[exposure.type].push_back(Entry{registration, exposure.caster});
            if (registration->token && exposure.type == registration->type) {
                map[registration->token->type].push_back(Entry{registration, registration->token->caster});
            }
        }
    }
    for (const auto& registration : _registrations) {
        if (registration->find) {
            registration->object = Find(*registration);
            registration->hasObject = true;
        }
    }
    for (const auto& registration : _registrations) {
        if (registration->inject) {
            const FramePush frame(*registration, *this);
            try {
                registration->inject(*this, registration->object);
            } catch (const ContainerError&) {
                throw;
            } catch (const std::exception& cause) {
                throw ContainerError(Wrapped(registration->typeName, cause));
            }
        }
    }
    std::vector<std::shared_ptr<IInitializeEntry>> initializeEntries;
    const auto initializeType = std::type_index(typeid(IInitializeEntry));
    const auto startType = std::type_index(typeid(IAsyncStartEntry));
    const auto tickType = std::type_index(typeid(ITickEntry));
    for (const auto& registration : _registrations) {
        if (registration->kind != Detail::Registration::Kind::Object ||
            !(Exposes(*registration, initializeType) || Exposes(*registration, startType) ||
              Exposes(*registration, tickType))) {
            continue;
        }
        const auto object = Instance(*registration, *this);
        if (auto entry = ExposedAs<IInitializeEntry>(*registration, object)) {
            initializeEntries.push_back(std::move(entry));
        }
        if (auto entry = ExposedAs<IAsyncStartEntry>(*registration, object)) {
            _startEntries.push_back(std::move(entry));
        }
        if (auto entry = ExposedAs<ITickEntry>(*registration, object)) {
            _tickEntries.push_back(std::move(entry));
        }
    }
    for (const auto& entry : initializeEntries) {
        entry->Initialize();
    }
}

void Container::Dispose() {
    if (_disposing || _disposed) {
        return;
    }
    _disposing = true;
    // Without an engine there is no update phase to deliver the cancellation in.
    if (Engine::HeadlessEngine::Exists() && !_cancellation.IsCancellationRequested()) {
        _cancellation.Cancel();
    }
    std::exception_ptr firstError;
    for (auto built = _built.rbegin(); built != _built.rend(); ++built) {
        if (built->disposable == nullptr) {
            continue;
        }
        try {
            built->disposable->Dispose();
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    _disposed = true;
    // Moved out first: releasing an object may run destructors that look at this container.
    auto built = std::move(_built);
    auto registrations = std::move(_registrations);
    auto objects = std::move(_objects);
    auto values = std::move(_values);
    auto scoped = std::move(_scoped);
    auto valueCache = std::move(_valueCache);
    auto startEntries = std::move(_startEntries);
    auto tickEntries = std::move(_tickEntries);
    auto parent = std::move(_parent);
    for (auto& registration : registrations) {
        registration->object.reset();
        registration->make = nullptr;
        registration->find = nullptr;
        registration->inject = nullptr;
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

}  // namespace Kavu::Platform::DI
