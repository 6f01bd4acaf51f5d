/*
 * Resolves types to objects, building them on demand, and takes a container from Finish to
 * Dispose. Finish indexes the registrations, finds and injects components, then creates and
 * initialises the entry points. A resolve searches from the asked container up through its
 * parents, then takes an existing object or goes through Instance and Build. Build notes the
 * objects that have to be disposed, and Dispose walks that list backwards. A build stack per
 * thread links nested resolves, so that errors can show the chain.
 */
#include "platform/di/Container.h"

#include <fmt/format.h>
#include <exception>
#include <typeindex>
#include <utility>

#include "platform/di/ContainerError.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IInitializeEntry.h"
#include "platform/di/ITickEntry.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/text/TypeName.h"

namespace Kavu::Platform::DI {
namespace {

// Both fields identify a step: the same registration may be under construction in a child and in
// its parent at once without being a cycle.
struct Frame {
    const Detail::Registration* registration;
    const Container* building;
};

// The objects under construction, outermost first, across containers: a child resolving its parent's singleton
// continues the same chain.
std::vector<Frame>& BuildStack() {
    // One stack per thread, so that builds running on different threads are not taken for a cycle.
    thread_local std::vector<Frame> stack;
    return stack;
}

// For frames A, B, C with `from` 1 and `last` B, the text is "B -> C -> B": the cycle without the
// outer steps that led to it.
std::string Chain(const std::vector<Frame>& frames, std::size_t from, const std::string& last) {
    std::string chain;
    for (std::size_t i = from; i < frames.size(); ++i) {
        chain += frames[i].registration->typeName + " -> ";
    }
    return chain + last;
}

class FramePush {
public:
    // Throws before pushing. The destructor does not run for an object whose constructor threw, so
    // pushes and pops stay paired.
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

// One step of building a registration's object in `building` (making, finding or injecting it): the step joins
// the chain that reports cycles, and any failure but the container's own becomes a ContainerError that names the
// type and carries the cause, so that the layers above see the container's error.
template <class F>
decltype(auto) Guarded(const Detail::Registration& registration, const Container& building, F&& step) {
    // Popped on return and on throw alike, so a failed step leaves no frame behind for later
    // resolves.
    const FramePush frame(registration, building);
    try {
        return step();
    } catch (const ContainerError&) {
        // Passed on unchanged, so a failure several levels down names the type that failed and not
        // each type that asked for it.
        throw;
    } catch (const std::exception& cause) {
        throw ContainerError(Wrapped(registration.typeName, cause));
    } catch (...) {
        // Not a std::exception, so nothing to quote: it still becomes the container's error.
        throw ContainerError("Cannot build " + registration.typeName + ": unknown error");
    }
}

// If A is building B and B needs a missing C, the message ends in "(resolving A -> B -> C)". A
// direct resolve has an empty stack and gets no chain.
[[noreturn]] void ThrowMissing(TypeId type) {
    const auto name = Text::TypeName(type.Index());
    auto message = "No registration for " + name;
    const auto& stack = BuildStack();
    if (!stack.empty()) {
        message += " (resolving " + Chain(stack, 0, name) + ")";
    }
    throw ContainerError(message);
}

// Looks only at the listed exposures, so it must run after Index, which adds the registration's
// own type when none was declared.
bool Exposes(const Detail::Registration& registration, TypeId type) {
    for (const auto& exposure : registration.exposures) {
        if (exposure.type == type) {
            return true;
        }
    }
    return false;
}

// The object is held as void, so the exposure's caster must work out the address of E; casting the
// void pointer directly could miss a base that lies at an offset. The result is empty when E is
// not exposed.
template <class E>
std::shared_ptr<E> ExposedAs(const Detail::Registration& registration, const std::shared_ptr<void>& object) {
    for (const auto& exposure : registration.exposures) {
        if (exposure.type == TypeId::Of<E>()) {
            return std::shared_ptr<E>(object, static_cast<E*>(exposure.caster(object.get())));
        }
    }
    return nullptr;
}

// The object seen as an exposed type, sharing the object's ownership.
std::shared_ptr<void> Aliased(const std::shared_ptr<void>& object, Detail::Caster caster) {
    return std::shared_ptr<void>(object, caster(object.get()));
}

std::shared_ptr<void> Aliased(std::shared_ptr<void>&& object, Detail::Caster caster) {
    // Computed before the move, which leaves `object` empty. Moving spares a temporary the change
    // of reference count that copying costs.
    void* exposed = caster(object.get());
    return std::shared_ptr<void>(std::move(object), exposed);
}

}  // namespace

Container::~Container() = default;

std::string Container::OriginText() const {
    // A live scope gives the text; the stored one serves once the scope is gone or destroyed.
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

// Inline: it is most of the work of resolving a singleton that is built already.
inline const std::vector<Container::Entry>* Container::Nearest(const EntryMap State::*map, TypeId type,
                                                               Container*& owner) {
    // Entries of different containers are not merged: if a child has one entry for a type and its
    // parent three, a search from the child returns just the one. A disposed container on the way
    // up makes the search throw.
    for (Container* container = this; container != nullptr; container = container->_state.parent.get()) {
        container->ThrowIfDisposed();
        const auto* entries = (container->_state.*map).Find(type);
        if (entries != nullptr && !entries->empty()) {
            owner = container;
            return entries;
        }
    }
    return nullptr;
}

std::shared_ptr<void> Container::ResolveObject(TypeId type) {
    Container* owner = nullptr;
    const auto* entries = Nearest(&State::objects, type, owner);
    if (entries == nullptr) {
        ThrowMissing(type);
    }
    // The last entry is the latest registration of the type, which overrides earlier ones in the
    // same container.
    const Entry& entry = entries->back();
    if (entry.registration->hasObject) {
        return Aliased(entry.registration->object, entry.caster);
    }
    return Exposed(entry, *owner);
}

std::vector<std::shared_ptr<void>> Container::ResolveAllObjects(TypeId type) {
    Container* owner = nullptr;
    const auto* entries = Nearest(&State::objects, type, owner);
    std::vector<std::shared_ptr<void>> result;
    if (entries == nullptr) {
        // A type without registrations gives an empty list here, where ResolveObject throws.
        return result;
    }
    result.reserve(entries->size());
    for (std::size_t i = 0; i < entries->size(); ++i) {
        // A build may run code that disposes the owner, which releases its entries.
        owner->ThrowIfDisposed();
        result.push_back(Exposed((*entries)[i], *owner));
    }
    return result;
}

std::shared_ptr<void> Container::ResolveValueObject(TypeId type) {
    Container* owner = nullptr;
    const auto* entries = Nearest(&State::values, type, owner);
    if (entries == nullptr) {
        ThrowMissing(type);
    }
    const auto* registration = entries->back().registration.get();
    // The cache belongs to the container that was asked, not to the one that registered the value.
    // A value registered in a parent is therefore built once for the parent and once more for each
    // child that asks.
    if (const auto cached = _state.valueCache.find(registration); cached != _state.valueCache.end()) {
        return cached->second;
    }
    // A copy of the shared pointer, since the build may dispose the owner and release the entry.
    const auto keep = entries->back().registration;
    auto value = Build(*keep, *this);
    _state.valueCache.emplace(keep.get(), value);
    return value;
}

std::shared_ptr<void> Container::Exposed(const Entry& entry, Container& owner) {
    const auto& registration = *entry.registration;
    if (registration.hasObject) {
        return Aliased(registration.object, entry.caster);
    }
    if (registration.lifetime == Lifetime::Scoped) {
        // Looked up in the asked container even when the registration comes from a parent, so each
        // container has its own scoped object.
        if (const auto cached = _state.scoped.find(&registration); cached != _state.scoped.end()) {
            return Aliased(cached->second, entry.caster);
        }
    }
    // Building runs outside code, which may dispose a container and release the entry: keep what is needed.
    const auto keep = entry.registration;
    const auto caster = entry.caster;
    return Aliased(Instance(*keep, owner), caster);
}

// A singleton is built in the container that registered it, so its dependencies are resolved there
// and overrides in a child do not reach it. Scoped and transient objects are built in the asked
// container and do see them.
std::shared_ptr<void> Container::Instance(Detail::Registration& registration, Container& registering) {
    if (registration.hasObject) {
        return registration.object;
    }
    switch (registration.lifetime) {
        case Lifetime::Singleton: {
            auto object = registering.Build(registration, registering);
            // Stored only after the build has succeeded; after a failure the next resolve tries
            // again.
            registration.object = object;
            registration.hasObject = true;
            return object;
        }
        case Lifetime::Scoped: {
            // Checked here as well as in Exposed, because CreateEntryPoints calls Instance
            // directly and an earlier entry point may have built this object already.
            const auto cached = _state.scoped.find(&registration);
            if (cached != _state.scoped.end()) {
                return cached->second;
            }
            auto object = Build(registration, *this);
            _state.scoped.emplace(&registration, object);
            return object;
        }
        case Lifetime::Transient:
            break;
    }
    return Build(registration, *this);
}

std::shared_ptr<void> Container::Build(Detail::Registration& registration, Container& building) {
    building.ThrowIfDisposed();
    auto object = Guarded(registration, building, [&] { return registration.make(building); });
    // Transient objects and values are not noted, so Dispose does not reach them and the container
    // keeps no transient alive.
    if (registration.lifetime != Lifetime::Transient && registration.kind == Detail::Registration::Kind::Object) {
        // Noted after `make` has returned, so dependencies built in this container during it stand
        // earlier in the list.
        building._state.built.push_back(
            Built{object, registration.asDisposable != nullptr ? registration.asDisposable(object) : nullptr});
    }
    return object;
}

// The order matters: lookups need the index, and injection needs the found components. Initialize
// runs only once every entry point has been created, so one entry can count on the others being
// built.
void Container::Finish() {
    Index();
    FindComponents();
    InjectComponents();
    Initialise(CreateEntryPoints());
}

// Every exposed type of every registration, in registration order, so that the last registration wins.
void Container::Index() {
    for (const auto& registration : _state.registrations) {
        // A registration with no declared exposure is listed under its own type, since otherwise
        // no lookup could find it.
        if (registration->exposures.empty()) {
            registration->exposures.push_back(Detail::Exposure{registration->type, &Detail::Identity});
        }
        auto& map = registration->kind == Detail::Registration::Kind::Value ? _state.values : _state.objects;
        for (const auto& exposure : registration->exposures) {
            map[exposure.type].push_back(Entry{registration, exposure.caster});
            // The token's type is a further key to the same registration, added only when the
            // registration's own type is among the exposures.
            if (registration->token && exposure.type == registration->type) {
                map[registration->token->type].push_back(Entry{registration, registration->token->caster});
            }
        }
    }
}

void Container::FindComponents() {
    for (const auto& registration : _state.registrations) {
        if (registration->find) {
            registration->object = Guarded(*registration, *this, [&] { return registration->find(*this); });
            // Later resolves take the found component as it is. It never passes through Build, so
            // Dispose releases it without calling its Dispose.
            registration->hasObject = true;
        }
    }
}

void Container::InjectComponents() {
    // A pass of its own after all components are found, because an injection may resolve a
    // component that was registered later.
    for (const auto& registration : _state.registrations) {
        if (registration->inject) {
            Guarded(*registration, *this, [&] { registration->inject(*this, registration->object); });
        }
    }
}

// Built in registration order; the start and tick entries are kept for the scope to schedule.
std::vector<std::shared_ptr<IInitializeEntry>> Container::CreateEntryPoints() {
    std::vector<std::shared_ptr<IInitializeEntry>> initializeEntries;
    for (const auto& registration : _state.registrations) {
        // Only objects exposing at least one of the three entry interfaces are built up front;
        // other registrations wait until something resolves them.
        if (registration->kind != Detail::Registration::Kind::Object ||
            !(Exposes(*registration, TypeId::Of<IInitializeEntry>()) ||
              Exposes(*registration, TypeId::Of<IAsyncStartEntry>()) ||
              Exposes(*registration, TypeId::Of<ITickEntry>()))) {
            continue;
        }
        // Created once even if it has several roles: an object exposed for both initialising and
        // ticking goes on both lists.
        const auto object = Instance(*registration, *this);
        if (auto entry = ExposedAs<IInitializeEntry>(*registration, object)) {
            initializeEntries.push_back(std::move(entry));
        }
        if (auto entry = ExposedAs<IAsyncStartEntry>(*registration, object)) {
            _state.startEntries.push_back(std::move(entry));
        }
        if (auto entry = ExposedAs<ITickEntry>(*registration, object)) {
            _state.tickEntries.push_back(std::move(entry));
        }
    }
    return initializeEntries;
}

// Their exceptions are the game's own, not the container's: they propagate as they are.
void Container::Initialise(const std::vector<std::shared_ptr<IInitializeEntry>>& entries) {
    // An exception from one entry leaves those after it uninitialised.
    for (const auto& entry : entries) {
        entry->Initialize();
    }
}

void Container::Dispose() {
    // The first flag stops a second call, also one made by an object being disposed. The other,
    // which makes resolves throw, is set only after the disposables have run.
    if (_disposing || _disposed) {
        return;
    }
    _disposing = true;
    // Without an engine there is no update phase to deliver the cancellation in.
    if (Engine::HeadlessEngine::Exists() && !_cancellation.IsCancellationRequested()) {
        // Cancelled before the first object is disposed, so the request is already visible to the
        // Dispose calls below.
        _cancellation.Cancel();
    }
    std::exception_ptr firstError;
    // Last built goes first, so an object is disposed before the dependencies built for it here.
    // If A needed B, the list holds B, A and A is disposed first. An exception does not stop the
    // rest; the first one is kept.
    for (auto built = _state.built.rbegin(); built != _state.built.rend(); ++built) {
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
    // Taken out whole before anything is released: releasing an object may run destructors that look at this
    // container, and they find it empty.
    State released = std::exchange(_state, State{});
    // A build still in progress may share a registration and keep it beyond this function, so its
    // object and callables are cleared by hand to release what they hold.
    for (auto& registration : released.registrations) {
        registration->object.reset();
        registration->hasObject = false;
        registration->make = nullptr;
        registration->find = nullptr;
        registration->inject = nullptr;
    }
    // Thrown last, when the state has been emptied, so the caller sees the error from a container
    // that is fully disposed.
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

}  // namespace Kavu::Platform::DI
