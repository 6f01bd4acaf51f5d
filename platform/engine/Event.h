#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"

namespace Kavu::Platform::Engine {

using SubscriptionId = std::uint64_t;

// A multicast event. A raise walks a snapshot taken as it starts: handlers added meanwhile are not called,
// handlers removed meanwhile still are; a throwing handler ends the raise and the exception reaches the raiser.
template <class... A>
class Event {
public:
    using Handler = std::function<void(A...)>;

    SubscriptionId Subscribe(Handler handler) {
        const auto id = ++_lastId;
        _handlers.push_back(Entry{id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
            if (it->id == id) {
                _handlers.erase(it);
                return;
            }
        }
    }

    bool HasSubscribers() const { return !_handlers.empty(); }

    void Clear() { _handlers.clear(); }

    template <class... Args>
    void Raise(Args&&... args) const {
        if (_handlers.empty()) {
            return;
        }
        std::vector<std::shared_ptr<Handler>> snapshot;
        snapshot.reserve(_handlers.size());
        for (const auto& entry : _handlers) {
            snapshot.push_back(entry.handler);
        }
        for (const auto& handler : snapshot) {
            (*handler)(args...);
        }
    }

private:
    struct Entry {
        SubscriptionId id;
        std::shared_ptr<Handler> handler;
    };

    std::vector<Entry> _handlers;
    SubscriptionId _lastId = 0;
};

// The subscribe side of an event, which interfaces expose while the owner keeps the Event.
template <class... A>
class EventView {
public:
    explicit EventView(Event<A...>& event) : _event(&event) {}

    SubscriptionId Subscribe(typename Event<A...>::Handler handler) const {
        return _event->Subscribe(std::move(handler));
    }

    void Unsubscribe(SubscriptionId id) const { _event->Unsubscribe(id); }

    bool HasSubscribers() const { return _event->HasSubscribers(); }

private:
    Event<A...>* _event;
};

// A handler that holds its subscriber weakly and does nothing once the subscriber is gone.
template <class T, class R, class... P>
auto BindWeak(T* self, R (T::*method)(P...)) {
    std::weak_ptr<Managed> weak = self->weak_from_this();
    if (weak.expired()) {
        throw InvalidOperationError("BindWeak needs an object owned by a shared_ptr");
    }
    return [weak = std::move(weak), self, method](P... args) {
        if (const auto alive = weak.lock()) {
            (self->*method)(std::forward<P>(args)...);
        }
    };
}

template <class T, class R, class... P>
auto BindWeak(const T* self, R (T::*method)(P...) const) {
    std::weak_ptr<const Managed> weak = self->weak_from_this();
    if (weak.expired()) {
        throw InvalidOperationError("BindWeak needs an object owned by a shared_ptr");
    }
    return [weak = std::move(weak), self, method](P... args) {
        if (const auto alive = weak.lock()) {
            (self->*method)(std::forward<P>(args)...);
        }
    };
}

}  // namespace Kavu::Platform::Engine
