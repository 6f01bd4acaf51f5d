/*
 * Checks what a raise does when its handlers change the event under it: subscribe, unsubscribe,
 * raise again, destroy the event or throw. Handlers write down their calls, which shows whether a
 * raise used the list of handlers as it was at the start or a later one.
 */
#include "platform/engine/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

namespace Eng = Kavu::Platform::Engine;

TEST(EventTest, RaiseWalksTheSnapshotTakenAsItStarts) {
    Eng::Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference; the id itself is known
    // only after the second Subscribe.
    Eng::SubscriptionId second = 0;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Unsubscribe(second);
        // Each raise adds one more such handler. The one added during Raise(1) is first heard in
        // Raise(2), and the one added there is not heard at all.
        event.Subscribe([&](int) { calls.push_back("added"); });
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added"}));
}

TEST(EventTest, ARaiseInsideARaiseSkipsWhatWasRemovedBeforeItWhileTheOuterRaiseStillCallsIt) {
    Eng::Event<int> event;
    std::vector<std::string> calls;
    Eng::SubscriptionId last = 0;
    event.Subscribe([&](int depth) {
        calls.push_back("first " + std::to_string(depth));
        if (depth == 0) {
            event.Unsubscribe(last);
            // The inner raise starts after the removal and gives only "first 1"; the outer one
            // then goes on with its older list and gives "last 0". The depth check stops the
            // recursion.
            event.Raise(1);
        }
    });
    last = event.Subscribe([&](int depth) { calls.push_back("last " + std::to_string(depth)); });
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "first 1", "last 0"}));
    EXPECT_TRUE(event.HasSubscribers());
    calls.clear();
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(0);
    EXPECT_TRUE(calls.empty());
}

TEST(EventTest, AHandlerThatEndsTheEventsLifeEndsTheRaise) {
    auto event = std::make_unique<Eng::Event<>>();
    int later = 0;
    // The event dies while its own Raise is still on the stack, so Raise must not touch it after
    // this handler returns.
    event->Subscribe([&] { event.reset(); });
    event->Subscribe([&] { ++later; });
    event->Raise();
    EXPECT_EQ(later, 0);
}

TEST(EventTest, ThrowingHandlerEndsTheRaiseAndReachesTheRaiser) {
    Eng::Event<> event;
    int called = 0;
    event.Subscribe([] { throw std::runtime_error("boom"); });
    event.Subscribe([&] { ++called; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(called, 0);
}

struct EventListener : Eng::Managed {
    int heard = 0;
    void OnHeard(int v) { heard += v; }
};

TEST(EventTest, WeakHandlerDoesNothingOnceItsSubscriberIsGone) {
    Eng::Event<int> event;
    auto listener = std::make_shared<EventListener>();
    event.Subscribe(Eng::BindWeak(listener.get(), &EventListener::OnHeard));
    event.Raise(3);
    EXPECT_EQ(listener->heard, 3);
    // Shows that the subscription did not keep the listener alive.
    std::weak_ptr<EventListener> weak = listener;
    listener.reset();
    EXPECT_TRUE(weak.expired());
    event.Raise(4);

    // No shared_ptr owns this listener, so there is nothing to refer to weakly, and binding throws
    // at once.
    EventListener unowned;
    EXPECT_THROW(Eng::BindWeak(&unowned, &EventListener::OnHeard), Eng::InvalidOperationError);
}

}  // namespace
