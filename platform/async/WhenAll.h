#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/async/Combinator.h"
#include "platform/async/Task.h"

namespace Kavu::Platform::Async {

namespace Detail {

// A result slot of WhenAll: a task without a result keeps its place in the tuple as std::monostate.
template <class T>
using AllSlot = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class... T>
using AllResult = std::conditional_t<(std::is_void_v<T> && ...), void, std::tuple<AllSlot<T>...>>;

template <class T>
using AllVectorResult = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;

template <class T>
AllSlot<T> TakeSlot(StateBase& input) {
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return static_cast<State<T>&>(input).Take();
    }
}

// Completes once every input has succeeded, with the results in argument order; the first fault or
// cancellation completes it at once with that error while the other inputs keep running.
template <class R>
class AllBase : public Combinator<R> {
public:
    explicit AllBase(std::size_t count) : Combinator<R>(count), _remaining(count) {}

protected:
    // Every input is attached and the caller's copies are let go, so that results complete at the call can be
    // moved out too.
    void Ready() {
        _attached = true;
        if (_remaining == 0 && this->GetOutcome() == Outcome::Pending) {
            Finish();
        }
        this->Seal();
    }

    virtual void Gather() = 0;

private:
    void OnInput(std::size_t, StateBase& input) override {
        if (this->GetOutcome() != Outcome::Pending) {
            return;
        }
        if (input.GetOutcome() != Outcome::Succeeded) {
            this->Fail(input.Error());
            return;
        }
        if (--_remaining == 0 && _attached) {
            Finish();
        }
    }

    void Finish() {
        try {
            Gather();
        } catch (...) {
            // A move-only result that other tasks hold too cannot be moved out: that faults the whole.
            this->Fail(std::current_exception());
        }
    }

    std::size_t _remaining;
    bool _attached = false;
};

template <class... T>
class AllOf final : public AllBase<AllResult<T...>> {
public:
    AllOf() : AllBase<AllResult<T...>>(sizeof...(T)) {}

    void Start(Task<T>&&... tasks) {
        std::size_t index = 0;
        ((this->Attach(index++, tasks.SharedState()), tasks = Task<T>()), ...);
        this->Ready();
    }

private:
    void Gather() override { GatherIn(std::index_sequence_for<T...>{}); }

    template <std::size_t... I>
    void GatherIn(std::index_sequence<I...>) {
        if constexpr (std::is_void_v<AllResult<T...>>) {
            this->TrySetValue();
        } else {
            this->TrySetValue(AllResult<T...>{TakeSlot<T>(this->InputState(I))...});
        }
    }
};

template <class T>
class AllOfVector final : public AllBase<AllVectorResult<T>> {
public:
    explicit AllOfVector(std::size_t count) : AllBase<AllVectorResult<T>>(count), _count(count) {}

    void Start(std::vector<Task<T>>&& tasks) {
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            this->Attach(i, tasks[i].SharedState());
        }
        tasks.clear();
        this->Ready();
    }

private:
    void Gather() override {
        if constexpr (std::is_void_v<T>) {
            this->TrySetValue();
        } else {
            std::vector<T> results;
            results.reserve(_count);
            for (std::size_t i = 0; i < _count; ++i) {
                results.push_back(TakeSlot<T>(this->InputState(i)));
            }
            this->TrySetValue(std::move(results));
        }
    }

    std::size_t _count;
};

}  // namespace Detail

// The results in argument order, as a std::tuple (a Task<> argument keeps its place as std::monostate); a
// Task<> when no argument has a result.
template <class... T>
Task<Detail::AllResult<T...>> WhenAll(Task<T>... tasks) {
    auto all = Detail::Ref<Detail::AllOf<T...>>::Adopt(new Detail::AllOf<T...>());
    all->Start(std::move(tasks)...);
    return Task<Detail::AllResult<T...>>(std::move(all));
}

// The results in the vector's order; a Task<> for tasks without results.
template <class T>
Task<Detail::AllVectorResult<T>> WhenAll(std::vector<Task<T>> tasks) {
    auto all = Detail::Ref<Detail::AllOfVector<T>>::Adopt(new Detail::AllOfVector<T>(tasks.size()));
    all->Start(std::move(tasks));
    return Task<Detail::AllVectorResult<T>>(std::move(all));
}

}  // namespace Kavu::Platform::Async
