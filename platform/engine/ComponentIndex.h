#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Kavu::Platform::Engine {

class Component;
class SceneObject;

// A place in the engine's pre-order of objects: the scenes in load order, each with its roots and their subtrees
// in pre-order, then the objects kept across loads. Labels grow along the order, so two components compare by
// (object label, order of addition) without a walk.
struct OrderNode {
    OrderNode* prev = nullptr;
    OrderNode* next = nullptr;
    std::uint64_t label = 0;
};

namespace Detail {
std::size_t NextComponentKindSlot();
// One small number per component kind, the same in every engine.
template <class T>
std::size_t ComponentKindSlot() {
    static const std::size_t slot = NextComponentKindSlot();
    return slot;
}
}  // namespace Detail

// The components of one kind (those that are a T) in pre-order. Walked in place: a component added during a walk
// joins after it, one destroyed during a walk is skipped from then on, and an order changed by a re-parent during
// a walk takes effect after it.
class ComponentList {
public:
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    // Calls `visit(T&)` for each live component, in pre-order.
    template <class T, class F>
    void ForEach(F&& visit) {
        Walk walk(*this);
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + PrefetchAhead < count) {
                // Components lie scattered on the heap; asking early for the one a few turns ahead (its flags and
                // the start of its own fields) hides most of the wait for its memory once the list outgrows the
                // cache.
                const auto* ahead = reinterpret_cast<const char*>(_entries[i + PrefetchAhead].component.get());
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
            }
            const Entry& entry = _entries[i];
            if (IsLive(*entry.component)) {
                visit(*static_cast<T*>(entry.typed));
            }
        }
    }

    // The first live component, in pre-order, for which `test(T&)` holds; empty when there is none.
    template <class T, class P>
    std::shared_ptr<T> FindFirst(P&& test) {
        Walk walk(*this);
        for (const Entry& entry : _entries) {
            if (IsLive(*entry.component) && test(*static_cast<T*>(entry.typed))) {
                return std::shared_ptr<T>(entry.component, static_cast<T*>(entry.typed));
            }
        }
        return nullptr;
    }

    // A component of this list stopped updating (its update is the base's): it is dropped at the next settling
    // of a list that keeps only updating components.
    void NoteStoppedUpdating() { _hasRemoved = _hasRemoved || _updatingOnly; }

private:
    friend class ComponentIndex;

    struct Entry {
        std::shared_ptr<Component> component;
        void* typed = nullptr;
    };

    class Walk {
    public:
        explicit Walk(ComponentList& list) : _list(list) { _list.BeginWalk(); }
        ~Walk() { _list.EndWalk(); }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        ComponentList& _list;
    };

    using Cast = void* (*)(Component&);

    static constexpr std::size_t PrefetchAhead = 8;

    explicit ComponentList(Cast cast) : _cast(cast) {}

    static bool IsLive(const Component& component);
    bool Keeps(const Component& component) const;
    static bool Before(const Component& a, const Component& b);
    void BeginWalk();
    void EndWalk();
    void Add(const std::shared_ptr<Component>& component);
    void Insert(Entry entry);
    // Drops the destroyed, restores the order after moves and takes in what was added during walks.
    void Settle();

    Cast _cast;
    std::vector<Entry> _entries;
    std::vector<Entry> _added;
    int _walks = 0;
    // Keeps only the components that may still update, for the update pass.
    bool _updatingOnly = false;
    bool _hasRemoved = false;
    bool _unsorted = false;
};

// The engine's per-kind component lists, kept in pre-order as components are added and destroyed and as objects
// are made, re-parented or kept across loads, so that no per-frame pass walks the scene tree.
class ComponentIndex {
public:
    ComponentIndex();
    ~ComponentIndex();
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    // Every component.
    ComponentList& All() { return *_lists[Detail::ComponentKindSlot<Component>()]; }
    // The started components that have an update of their own or have not been updated yet: those the update
    // pass calls, in the same order as All(). Inactive components that never started (pooled objects, items
    // waiting to be placed) cost that pass nothing.
    ComponentList& Updating() { return *_lists[Detail::ComponentKindSlot<UpdatingComponents>()]; }

    // The components that are a T; made on the first call (layers make theirs when they are installed).
    template <class T>
    ComponentList& Of() {
        const std::size_t slot = Detail::ComponentKindSlot<T>();
        if (slot < _lists.size() && _lists[slot]) {
            return *_lists[slot];
        }
        return Make(slot, [](Component& component) -> void* { return dynamic_cast<T*>(&component); });
    }

    // ---- For the engine

    void Add(const std::shared_ptr<Component>& component);
    // The component has started: it joins the update pass's list.
    void Started(const std::shared_ptr<Component>& component);
    // The component is skipped from now on and dropped at the next settling.
    void Remove(Component& component);
    // Lists not being walked drop their destroyed components now, releasing them.
    void Settle();

    // Places a new object, or moves an object with its subtree, to the end of `siblings` (which holds it last
    // already) under `owner`: its parent's node, its scene's node or the kept section.
    void Place(SceneObject& object, const std::vector<std::shared_ptr<SceneObject>>& siblings, OrderNode& owner);
    void Unlink(SceneObject& object);
    // A scene's own node, before the kept objects; its roots follow it.
    void PlaceScene(OrderNode& scene);
    void UnlinkScene(OrderNode& scene);
    OrderNode& KeptSection() { return _kept; }

private:
    // The kind slot of the update pass's list.
    struct UpdatingComponents {};

    ComponentList& Make(std::size_t slot, ComponentList::Cast cast);
    static SceneObject& LastDescendant(SceneObject& object);
    static void LinkAfter(OrderNode& previous, OrderNode& first, OrderNode& last);
    static void UnlinkRange(OrderNode& first, OrderNode& last);
    void Label(OrderNode& first, OrderNode& last);
    void RelabelAll();

    OrderNode _head;
    OrderNode _kept;
    OrderNode _tail;
    std::vector<std::unique_ptr<ComponentList>> _lists;
};

}  // namespace Kavu::Platform::Engine
