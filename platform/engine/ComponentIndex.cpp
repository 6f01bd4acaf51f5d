/*
 * Keeps components in lists by kind, sorted by where their objects stand in the hierarchy. Objects
 * and scenes are nodes of one linked chain whose 64-bit labels rise along it, so comparing two
 * positions is comparing two numbers. Placing and unlinking maintain the chain and its labels,
 * while Add, Started and Remove maintain the lists. Changes that arrive while a list is being
 * walked are only recorded, and Settle applies them when no walk is left.
 */
#include "platform/engine/ComponentIndex.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Engine {
namespace {

// Labels a run of new neighbours at most this far apart, so that a long run of objects made at one place (the end
// of a scene, before the kept objects) leaves room for the next ones instead of halving the gap each time.
constexpr std::uint64_t LabelStep = std::uint64_t{1} << 32;

}  // namespace

namespace Detail {

// Each call returns a new number, counting from 0; the atomic increment keeps two threads from
// getting the same one.
std::size_t NextComponentKindSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace Detail

// ---- ComponentList

bool ComponentList::IsLive(const Component& component) {
    return component._indexed;
}

bool ComponentList::Keeps(const Component& component) const {
    return component._indexed && !(_updatingOnly && !component._updates);
}

// Reads _owner without a check, so both components must still be indexed. Labels decide between
// objects, and the order of addition decides within one object.
bool ComponentList::Before(const Component& a, const Component& b) {
    const auto la = a._owner->_order.label;
    const auto lb = b._owner->_order.label;
    return la != lb ? la < lb : a._sequence < b._sequence;
}

// Walks may nest. Only the outermost one settles, since sorting or erasing during an inner walk
// would shift entries under the outer one.
void ComponentList::BeginWalk() {
    if (_walks == 0) {
        Settle();
    }
    ++_walks;
}

void ComponentList::EndWalk() {
    if (--_walks == 0) {
        Settle();
    }
}

void ComponentList::Add(const std::shared_ptr<Component>& component) {
    // The cast is also the filter: null means the component does not belong in this list.
    void* typed = _cast(*component);
    if (typed == nullptr) {
        return;
    }
    Entry entry{component, typed};
    if (_walks > 0) {
        _added.push_back(std::move(entry));
        return;
    }
    // Insert does a binary search, which needs the entries swept and sorted first.
    Settle();
    Insert(std::move(entry));
}

void ComponentList::Insert(Entry entry) {
    const auto at = std::upper_bound(_entries.begin(), _entries.end(), entry,
                                     [](const Entry& a, const Entry& b) { return Before(*a.component, *b.component); });
    _entries.insert(at, std::move(entry));
}

void ComponentList::Settle() {
    if (_walks > 0) {
        return;
    }
    // Sweeping comes before sorting and inserting because both compare through _owner, which can
    // be relied on only for indexed components.
    if (_hasRemoved) {
        std::erase_if(_entries, [this](const Entry& entry) { return !Keeps(*entry.component); });
        _hasRemoved = false;
    }
    if (_unsorted) {
        // Insertion sort: after a re-parent only the moved components are out of place, and it moves no memory
        // of its own.
        for (std::size_t i = 1; i < _entries.size(); ++i) {
            for (std::size_t j = i; j > 0 && Before(*_entries[j].component, *_entries[j - 1].component); --j) {
                std::swap(_entries[j], _entries[j - 1]);
            }
        }
        _unsorted = false;
    }
    if (!_added.empty()) {
        for (auto& entry : _added) {
            // A component added during a walk may have been removed before the walk ended.
            if (Keeps(*entry.component)) {
                Insert(std::move(entry));
            }
        }
        _added.clear();
    }
}

// ---- ComponentIndex

ComponentIndex::ComponentIndex() {
    // The chain starts as _head, _kept, _tail. The two ends hold the lowest and highest labels and
    // are never relabelled, so every node placed between them has two neighbours, and a null prev
    // can mean "not linked".
    _head.next = &_kept;
    _kept.prev = &_head;
    _kept.next = &_tail;
    _tail.prev = &_kept;
    _head.label = 0;
    _kept.label = std::numeric_limits<std::uint64_t>::max() / 2;
    _tail.label = std::numeric_limits<std::uint64_t>::max();
    // The list of all components comes first, because Make fills every other list from it.
    Of<Component>();
    auto& updating = Make(Detail::ComponentKindSlot<UpdatingComponents>(), [](Component& component) -> void* {
        return component._started && component._updates ? &component : nullptr;
    });
    updating._updatingOnly = true;
}

ComponentIndex::~ComponentIndex() = default;

SceneObject& ComponentIndex::LastDescendant(SceneObject& object) {
    SceneObject* last = &object;
    // Following the last child down gives the end of the subtree in pre-order, so an object and
    // its descendants form one unbroken range of the chain.
    while (!last->_children.empty()) {
        last = last->_children.back().get();
    }
    return *last;
}

ComponentList& ComponentIndex::Make(std::size_t slot, ComponentList::Cast cast) {
    if (_lists.size() <= slot) {
        _lists.resize(slot + 1);
    }
    _lists[slot].reset(new ComponentList(cast));
    auto& list = *_lists[slot];
    if (slot != Detail::ComponentKindSlot<Component>()) {
        for (const auto& entry : All()._entries) {
            if (entry.component->_indexed) {
                list.Add(entry.component);
            }
        }
    }
    return list;
}

void ComponentIndex::Add(const std::shared_ptr<Component>& component) {
    component->_indexed = true;
    for (const auto& list : _lists) {
        if (list) {
            list->Add(component);
        }
    }
}

void ComponentIndex::Started(const std::shared_ptr<Component>& component) {
    if (component->_indexed) {
        // Add already offered the component to this list, but the cast refuses it until _started
        // is set. The flag must therefore be set before this call.
        Updating().Add(component);
    }
}

void ComponentIndex::Remove(Component& component) {
    if (!component._indexed) {
        return;
    }
    // Entries stay where they are, so a running walk is not disturbed; the next Settle that finds
    // no walk erases them.
    component._indexed = false;
    for (const auto& list : _lists) {
        if (list) {
            list->_hasRemoved = true;
        }
    }
}

void ComponentIndex::Settle() {
    for (const auto& list : _lists) {
        if (list) {
            list->Settle();
        }
    }
}

void ComponentIndex::LinkAfter(OrderNode& previous, OrderNode& first, OrderNode& last) {
    OrderNode* next = previous.next;
    previous.next = &first;
    first.prev = &previous;
    last.next = next;
    next->prev = &last;
}

void ComponentIndex::UnlinkRange(OrderNode& first, OrderNode& last) {
    first.prev->next = last.next;
    last.next->prev = first.prev;
    first.prev = nullptr;
    last.next = nullptr;
}

void ComponentIndex::Place(SceneObject& object, const std::vector<std::shared_ptr<SceneObject>>& siblings,
                           OrderNode& owner) {
    OrderNode& first = object._order;
    OrderNode& last = LastDescendant(object)._order;
    const bool moving = first.prev != nullptr;
    if (moving) {
        UnlinkRange(first, last);
    }
    OrderNode* previous = &owner;
    // Expects the object to be the last of its siblings already, so the one before it is at size -
    // 2. With siblings A, B and the object, it goes after B's last descendant; an only child goes
    // right after its owner.
    if (siblings.size() >= 2) {
        previous = &LastDescendant(*siblings[siblings.size() - 2])._order;
    }
    LinkAfter(*previous, first, last);
    Label(first, last);
    // Relabelling keeps the relative order of nodes, so only a move can leave existing entries out
    // of order.
    if (moving) {
        for (const auto& list : _lists) {
            if (list) {
                list->_unsorted = true;
            }
        }
    }
}

void ComponentIndex::Unlink(SceneObject& object) {
    if (object._order.prev != nullptr) {
        // Takes out this node alone; nodes of its descendants stay linked.
        UnlinkRange(object._order, object._order);
    }
}

void ComponentIndex::PlaceScene(OrderNode& scene) {
    // Inserting just before _kept puts the scene after everything in the earlier scenes.
    LinkAfter(*_kept.prev, scene, scene);
    Label(scene, scene);
}

void ComponentIndex::UnlinkScene(OrderNode& scene) {
    if (scene.prev != nullptr) {
        UnlinkRange(scene, scene);
    }
}

void ComponentIndex::Label(OrderNode& first, OrderNode& last) {
    std::uint64_t count = 1;
    for (const OrderNode* node = &first; node != &last; node = node->next) {
        ++count;
    }
    const std::uint64_t low = first.prev->label;
    const std::uint64_t gap = last.next->label - low;
    // There are gap - 1 free labels between the neighbours, so a gap of 3 cannot hold 3 nodes. The
    // new nodes are already linked, so RelabelAll labels them too.
    if (gap <= count) {
        RelabelAll();
        return;
    }
    // For 3 nodes between labels 100 and 140 the step is 40 / 4 = 10, giving 110, 120 and 130.
    // Dividing by count + 1 keeps the last label below the next node's.
    const std::uint64_t step = std::min(gap / (count + 1), LabelStep);
    std::uint64_t label = low;
    for (OrderNode* node = &first;; node = node->next) {
        label += step;
        node->label = label;
        if (node == &last) {
            break;
        }
    }
}

void ComponentIndex::RelabelAll() {
    std::uint64_t count = 0;
    for (const OrderNode* node = _head.next; node != &_tail; node = node->next) {
        ++count;
    }
    // The last node gets count * step, which stays below the maximum held by _tail, and the first
    // gets more than the 0 of _head.
    const std::uint64_t step = std::numeric_limits<std::uint64_t>::max() / (count + 2);
    std::uint64_t label = 0;
    for (OrderNode* node = _head.next; node != &_tail; node = node->next) {
        label += step;
        node->label = label;
    }
}

}  // namespace Kavu::Platform::Engine
