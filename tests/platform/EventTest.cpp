/*
 * Checks that raising an event stays predictable while listeners come and go, even from inside a
 * listener, and that the Subscription object governs how long a listener stays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Event.h"

using namespace wenlo::engine;

TEST(Event, ListenersRunInSubscriptionOrder) {
    Event<int> e;
    std::vector<int> seen;
    auto a = e.Subscribe([&](int v) { seen.push_back(v); });
    auto b = e.Subscribe([&](int v) { seen.push_back(v * 10); });
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 20}));
}

TEST(Event, UnsubscribingDuringARaiseSkipsTheRemovedListener) {
    Event<> e;
    std::vector<int> seen;
    // Declared first, so that the earlier listener can capture it before it is assigned.
    Subscription second;
    auto first = e.Subscribe([&] {
        seen.push_back(1);
        second.Cancel();
    });
    second = e.Subscribe([&] { seen.push_back(2); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(Event, SubscribingDuringARaiseWaitsForTheNextOne) {
    Event<> e;
    int late = 0;
    std::vector<Subscription> subs;
    subs.push_back(e.Subscribe([&] {
        if (subs.size() < 20) subs.push_back(e.Subscribe([&] { ++late; }));
    }));
    e.Raise();
    EXPECT_EQ(late, 0);
    e.Raise();
    // The second raise runs the listener added in the first and adds another, which waits in turn,
    // so the count is 1 and not 2.
    EXPECT_EQ(late, 1);
}

TEST(Event, ASubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    s.Cancel();
    EXPECT_FALSE(s.Active());
}

TEST(Event, DroppingTheSubscriptionUnsubscribes) {
    Event<> e;
    int n = 0;
    { auto s = e.Subscribe([&] { ++n; }); }
    e.Raise();
    EXPECT_EQ(n, 0);
}
