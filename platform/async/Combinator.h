#pragma once

#include <cstddef>

#include "platform/async/Pooled.h"
#include "platform/async/Task.h"

namespace Kavu::Platform::Async::Detail {

// The state of a WhenAll or WhenAny: its task's state, awaiting each input through a node of its own. While any
// node is linked the combinator holds itself; an input that is abandoned drops its node, and the combinator
// waits for its other inputs. Once no input is left to report and the result is still pending, the combinator
// abandons it, so whoever awaits it is dropped instead of waiting for ever.
template <class R>
class Combinator : public State<R> {
public:
    explicit Combinator(std::size_t count) : _inputs(count) {}

protected:
    // Ends the building: until then the builder counts as one more input, so that an input dropped at once (no
    // engine to drop it later) does not abandon the combinator before its other inputs are attached.
    void Seal() { Unlink(); }

    // Called once for each input, in order; an input complete already reports at once.
    void Attach(std::size_t index, StateBase* input) {
        auto& node = _inputs[index];
        node.input = Ref<StateBase>::Share(input);
        input->MarkObserved();
        if (input->IsCompleted()) {
            OnInput(index, *input);
            return;
        }
        if (this->GetOutcome() != Outcome::Pending) {
            return;
        }
        node.owner = this;
        node.index = index;
        ++_linked;
        this->AddRef();
        input->Link(node);
    }

    // An input completed.
    virtual void OnInput(std::size_t index, StateBase& input) = 0;

    // An input's state, held until the combinator is gone; only the combinator holds it once its callers have
    // let go, and a result can then be moved out.
    StateBase& InputState(std::size_t index) const { return *_inputs[index].input; }

private:
    struct Input final : AwaiterNode {
        Input() : AwaiterNode(&React) {}

        static void React(AwaiterNode& node, bool completed) {
            auto& self = static_cast<Input&>(node);
            self.owner->Finished(self.index, *self.input, completed);
        }

        Combinator* owner = nullptr;
        std::size_t index = 0;
        Ref<StateBase> input;
    };

    void Finished(std::size_t index, StateBase& input, bool completed) {
        if (completed && this->GetOutcome() == Outcome::Pending) {
            OnInput(index, input);
        }
        Unlink();
        this->Release();
    }

    void Unlink() {
        if (--_linked == 0 && this->GetOutcome() == Outcome::Pending) {
            this->Abandon();
        }
    }

    // Pooled like the combinator itself: a race started every step allocates nothing.
    PooledVector<Input> _inputs;
    std::size_t _linked = 1;
};

}  // namespace Kavu::Platform::Async::Detail
