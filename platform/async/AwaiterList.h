#pragma once

#include <coroutine>
#include <utility>

namespace Kavu::Platform::Async::Detail {

// One thing waiting for a state, linked into the state's list from the awaitable that owns the node (the awaiter
// in a suspended coroutine frame, a combinator's input), so awaiting allocates nothing. A suspended frame is
// owned by the list it is linked into: run, it resumes; dropped without running (its task was abandoned), it is
// destroyed. Any other node names a reaction, told whether the state completed or was abandoned. No virtual call
// stands between a completion and the frame it resumes.
class AwaiterNode {
public:
    using Reaction = void (*)(AwaiterNode& node, bool completed);

    AwaiterNode() = default;
    explicit AwaiterNode(Reaction reaction) : _reaction(reaction) {}
    AwaiterNode(const AwaiterNode&) = delete;
    AwaiterNode& operator=(const AwaiterNode&) = delete;

    void SetFrame(std::coroutine_handle<> frame) { _frame = frame; }

    // The awaited state completed. The node is unlinked already and may be gone when this returns.
    void Run() {
        if (_reaction != nullptr) {
            _reaction(*this, true);
        } else {
            _frame.resume();
        }
    }

    // The awaited state was abandoned: the node will never run.
    void Drop() {
        if (_reaction != nullptr) {
            _reaction(*this, false);
        } else {
            _frame.destroy();
        }
    }

    AwaiterNode* next = nullptr;

private:
    std::coroutine_handle<> _frame;
    Reaction _reaction = nullptr;
};

// A chain of nodes in the order they were linked.
class AwaiterList {
public:
    bool Empty() const { return _head == nullptr; }

    void Append(AwaiterNode& node) {
        node.next = nullptr;
        if (_tail != nullptr) {
            _tail->next = &node;
        } else {
            _head = &node;
        }
        _tail = &node;
    }

    void Append(AwaiterList&& other) {
        if (other.Empty()) {
            return;
        }
        if (_tail != nullptr) {
            _tail->next = other._head;
        } else {
            _head = other._head;
        }
        _tail = other._tail;
        other._head = other._tail = nullptr;
    }

    AwaiterList Take() {
        AwaiterList taken;
        taken._head = std::exchange(_head, nullptr);
        taken._tail = std::exchange(_tail, nullptr);
        return taken;
    }

    // Each node is unlinked before it runs, so it may link itself again (a loop awaiting anew) or be destroyed.
    void RunAll() {
        for (auto* node = std::exchange(_head, nullptr); node != nullptr;) {
            auto* following = std::exchange(node->next, nullptr);
            node->Run();
            node = following;
        }
        _tail = nullptr;
    }

    void DropAll() {
        for (auto* node = std::exchange(_head, nullptr); node != nullptr;) {
            auto* following = std::exchange(node->next, nullptr);
            node->Drop();
            node = following;
        }
        _tail = nullptr;
    }

private:
    AwaiterNode* _head = nullptr;
    AwaiterNode* _tail = nullptr;
};

}  // namespace Kavu::Platform::Async::Detail
