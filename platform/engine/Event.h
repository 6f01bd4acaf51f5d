#pragma once

#include <cstddef>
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
// The snapshot is the handler list itself, walked in place: while any raise runs, an unsubscribe only marks its
// entry, and the entries go once the outermost raise has ended, so a raise makes no allocation.
template <class... A>
class Event {
public:
    using Handler = std::function<void(A...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A handler may end the life of the event's owner: the raises still running stop after that handler.
    ~Event() {
        for (RaiseScope* scope = _innermost; scope != nullptr; scope = scope->_outer) {
            scope->_eventGone = true;
        }
    }

    SubscriptionId Subscribe(Handler handler) {
        const auto id = ++_lastId;
        _handlers.push_back(Entry{id, std::make_shared<Handler>(std::move(handler)), 0});
        ++_live;
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
            if (it->id == id && it->removedAt == 0) {
                Drop(it);
                return;
            }
        }
    }

    bool HasSubscribers() const { return _live > 0; }

    void Clear() {
        for (auto it = _handlers.begin(); it != _handlers.end();) {
            if (it->removedAt != 0) {
                ++it;
                continue;
            }
            it = Drop(it);
        }
    }

    template <class... Args>
    void Raise(Args&&... args) const {
        if (_live == 0) {
            return;
        }
        const std::size_t count = _handlers.size();
        const std::uint64_t removalsBefore = _removals;
        RaiseScope scope(*this);
        for (std::size_t i = 0; i < count && !scope._eventGone; ++i) {
            const Entry& entry = _handlers[i];
            if (entry.removedAt != 0 && entry.removedAt <= removalsBefore) {
                continue;
            }
            // The handler lives apart from the list, which a handler that subscribes may grow and move; it is
            // released only after the outermost raise.
            Handler& handler = *entry.handler;
            handler(args...);
        }
    }

private:
    struct Entry {
        SubscriptionId id;
        std::shared_ptr<Handler> handler;
        // 0 while subscribed; else the number of the removal, for raises that began before it.
        std::uint64_t removedAt;
    };

    class RaiseScope {
    public:
        explicit RaiseScope(const Event& event) : _event(event), _outer(event._innermost) {
            ++_event._raising;
// g++ 12 sees a local's address kept in the event; the destructor takes it out again before the local goes.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
            _event._innermost = this;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        }
        ~RaiseScope() {
            if (_eventGone) {
                return;
            }
            _event._innermost = _outer;
            if (--_event._raising == 0 && _event._live != _event._handlers.size()) {
                std::erase_if(_event._handlers, [](const Entry& entry) { return entry.removedAt != 0; });
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

        bool _eventGone = false;

    private:
        friend class Event;
        const Event& _event;
        RaiseScope* _outer;
    };

    typename std::vector<Entry>::iterator Drop(typename std::vector<Entry>::iterator it) {
        --_live;
        if (_raising > 0) {
            it->removedAt = ++_removals;
            return it + 1;
        }
        return _handlers.erase(it);
    }

    mutable std::vector<Entry> _handlers;
    mutable int _raising = 0;
    mutable RaiseScope* _innermost = nullptr;
    std::size_t _live = 0;
    std::uint64_t _removals = 0;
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
