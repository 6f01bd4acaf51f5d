#include "platform/async/WhenAll.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/async/WhenAny.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;

class WhenAllTest : public Kavu::Testing::EngineFixture {};

Async::Task<std::unique_ptr<int>> Box(int value) {
    co_return std::make_unique<int>(value);
}

TEST_F(WhenAllTest, BothFormsGiveTheResultsInArgumentOrder) {
    Async::CompletionSource<int> number;
    Async::CompletionSource<std::string> text;
    Async::CompletionSource<> signal;
    auto pair = Async::WhenAll(number.GetTask(), text.GetTask());
    auto mixed = Async::WhenAll(signal.GetTask(), number.GetTask());
    static_assert(std::is_same_v<decltype(pair), Async::Task<std::tuple<int, std::string>>>);
    static_assert(std::is_same_v<decltype(mixed), Async::Task<std::tuple<std::monostate, int>>>);
    static_assert(std::is_same_v<decltype(Async::WhenAll(signal.GetTask(), signal.GetTask())), Async::Task<>>);

    text.TrySetResult("two");
    signal.TrySetResult();
    EXPECT_FALSE(pair.IsCompleted());
    number.TrySetResult(1);
    EXPECT_EQ(pair.Result(), std::make_tuple(1, std::string("two")));
    EXPECT_EQ(std::get<1>(mixed.Result()), 1);

    // Move-only results move out of inputs that only the combinator holds, complete at the call or not.
    std::vector<Async::Task<std::unique_ptr<int>>> inputs;
    inputs.push_back(Box(3));
    inputs.push_back(Box(4));
    auto boxes = Async::WhenAll(std::move(inputs));
    auto tuple = Async::WhenAll(Box(5), Box(6));
    EXPECT_EQ(*boxes.Result()[1], 4);
    EXPECT_EQ(*std::get<0>(tuple.Result()), 5);

    // One held elsewhere too cannot be moved out, and the whole faults instead of stealing it.
    auto kept = Box(7);
    EXPECT_THROW(Async::WhenAll(kept, Box(8)).Result(), Eng::InvalidOperationError);
    EXPECT_EQ(*kept.Result(), 7);
}

struct AllFlag {
    explicit AllFlag(std::shared_ptr<bool> destroyed) : destroyed(std::move(destroyed)) {}
    ~AllFlag() { *destroyed = true; }
    std::shared_ptr<bool> destroyed;
};

template <class T>
Async::Task<> HoldFlagWhileAwaiting(Async::Task<T> task, std::shared_ptr<bool> destroyed) {
    AllFlag flag(destroyed);
    co_await task;
}

// A task whose source is gone: it never completes.
Async::Task<> Lost() {
    Async::CompletionSource<> source;
    return source.GetTask();
}

// A combinator whose inputs can no longer all report is abandoned in its turn: whoever awaits it is dropped, with
// its frame and what that holds, instead of waiting for ever (and leaking, once the engine is gone).
struct AbandonedCase {
    const char* name;
    std::function<Async::Task<>(Async::Task<> later, std::shared_ptr<bool> destroyed)> await;
};

const AbandonedCase abandonedCases[] = {
    {.name = "WhenAll(abandoned, completed)",
     .await =
         [](Async::Task<>, std::shared_ptr<bool> destroyed) {
             return HoldFlagWhileAwaiting(Async::WhenAll(Lost(), Async::CompletedTask()), destroyed);
         }},
    {.name = "WhenAny(abandoned, abandoned)",
     .await =
         [](Async::Task<>, std::shared_ptr<bool> destroyed) {
             return HoldFlagWhileAwaiting(Async::WhenAny(Lost(), Lost()), destroyed);
         }},
    {.name = "WhenAll of a vector, the other input completing later",
     .await =
         [](Async::Task<> later, std::shared_ptr<bool> destroyed) {
             return HoldFlagWhileAwaiting(Async::WhenAll(std::vector{Lost(), later}), destroyed);
         }},
    {.name = "WhenAll of results, one abandoned and one completing later",
     .await =
         [](Async::Task<> later, std::shared_ptr<bool> destroyed) {
             return HoldFlagWhileAwaiting(Async::WhenAll(Box(1), Lost(), later), destroyed);
         }},
};

TEST_F(WhenAllTest, AnAwaiterOfACombinatorOverAbandonedTasksIsDroppedInALaterUpdatePhase) {
    for (const auto& row : abandonedCases) {
        SCOPED_TRACE(row.name);
        Async::CompletionSource<> later;
        auto destroyed = std::make_shared<bool>(false);
        auto awaiting = row.await(later.GetTask(), destroyed);
        later.TrySetResult();
        EXPECT_FALSE(*destroyed);
        RunFrames(2);
        EXPECT_TRUE(*destroyed);
        EXPECT_FALSE(awaiting.IsCompleted());
    }

    // Until then the combinator waits for its other inputs: a fault among them still ends it.
    Async::CompletionSource<int> failing;
    auto all = Async::WhenAll(Lost(), failing.GetTask());
    RunFrames(2);
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST(WhenAllEngineTest, DestroyingTheEngineLeavesNoAwaiterOfACombinatorOverAbandonedTasks) {
    for (const auto& row : abandonedCases) {
        SCOPED_TRACE(row.name);
        auto destroyed = std::make_shared<bool>(false);
        {
            Eng::HeadlessEngine engine({10000, 1, {}, false});
            Async::CompletionSource<> later;
            row.await(later.GetTask(), destroyed).Forget();
            later.TrySetResult();
        }
        EXPECT_TRUE(*destroyed);
    }
}

}  // namespace
