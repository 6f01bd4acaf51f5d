#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/di/IResolver.h"
#include "platform/di/Registration.h"
#include "platform/di/TypeId.h"
#include "platform/di/TypeMap.h"
#include "platform/engine/Managed.h"

namespace Kavu::Platform::DI {

class ContainerScope;
struct IAsyncStartEntry;
struct IInitializeEntry;
struct ITickEntry;

// A built container: resolves its registrations and falls back to its parent's. It owns what it builds until it
// is disposed; disposal cancels its token, disposes the IDisposable objects it built in reverse build order and
// releases everything, after which every resolution through it throws ContainerError "container disposed".
class Container final : public virtual IResolver, public virtual Engine::Managed {
    struct PassKey {};

public:
    explicit Container(PassKey) {}
    ~Container() override;

    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The building scope's text while it lives (its name may change), else the text it had when it built.
    std::string OriginText() const override;

    std::shared_ptr<void> ResolveObject(TypeId type) override;
    std::vector<std::shared_ptr<void>> ResolveAllObjects(TypeId type) override;
    std::shared_ptr<void> ResolveValueObject(TypeId type) override;

    // May be empty.
    const std::shared_ptr<Container>& Parent() const { return _state.parent; }
    // The scope that built this container; may be empty.
    std::shared_ptr<ContainerScope> Scope() const { return _scope.lock(); }
    // The scope that built this container; ContainerError when there is none.
    std::shared_ptr<ContainerScope> RequireScope() const;
    // Cancelled when the container is disposed.
    Async::CancellationToken Token() const { return _cancellation.Token(); }
    std::shared_ptr<IResolver> Self();

    bool IsDisposed() const { return _disposed; }
    void Dispose();

    const std::vector<std::shared_ptr<IAsyncStartEntry>>& StartEntries() const { return _state.startEntries; }
    const std::vector<std::shared_ptr<ITickEntry>>& TickEntries() const { return _state.tickEntries; }

    void ThrowIfDisposed() const;

private:
    friend class ContainerBuilder;

    struct Entry {
        std::shared_ptr<Detail::Registration> registration;
        Detail::Caster caster;
    };

    struct Built {
        std::shared_ptr<void> object;
        IDisposable* disposable;
    };

    using EntryMap = Detail::TypeMap<std::vector<Entry>>;
    using ObjectCache = std::unordered_map<const Detail::Registration*, std::shared_ptr<void>>;

    // Everything the container holds and releases at disposal, in one place so that disposal releases it whole.
    struct State {
        std::shared_ptr<Container> parent;
        std::vector<std::shared_ptr<Detail::Registration>> registrations;
        EntryMap objects;
        EntryMap values;
        ObjectCache scoped;
        ObjectCache valueCache;
        std::vector<Built> built;
        std::vector<std::shared_ptr<IAsyncStartEntry>> startEntries;
        std::vector<std::shared_ptr<ITickEntry>> tickEntries;
    };

    static std::shared_ptr<Container> Create() { return std::make_shared<Container>(PassKey{}); }

    std::shared_ptr<void> Exposed(const Entry& entry, Container& owner);
    std::shared_ptr<void> Instance(Detail::Registration& registration, Container& registering);
    std::shared_ptr<void> Build(Detail::Registration& registration, Container& building);
    const std::vector<Entry>* Nearest(const EntryMap State::*map, TypeId type, Container*& owner);

    // The build, step by step.
    void Finish();
    void Index();
    void FindComponents();
    void InjectComponents();
    std::vector<std::shared_ptr<IInitializeEntry>> CreateEntryPoints();
    static void Initialise(const std::vector<std::shared_ptr<IInitializeEntry>>& entries);

    std::string _origin;
    std::weak_ptr<ContainerScope> _scope;
    State _state;
    Async::CancellationSource _cancellation;
    bool _disposing = false;
    bool _disposed = false;
};

}  // namespace Kavu::Platform::DI
