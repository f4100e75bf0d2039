#include "engine/base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Event;

namespace {
struct Listener : engine::Trackable {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
};
}  // namespace

TEST(Event, DuplicatesAreEachCalledAndMemberUnsubscribeRemovesOne) {
    Event<int> e;
    Listener l;
    e.Subscribe(&l, &Listener::OnValue);
    e.Subscribe(&l, &Listener::OnValue);
    e.Raise(1);
    EXPECT_EQ(l.seen, (std::vector<int>{1, 1}));
    EXPECT_TRUE(e.Unsubscribe(&l, &Listener::OnValue));
    e.Raise(2);
    EXPECT_EQ(l.seen, (std::vector<int>{1, 1, 2}));
    EXPECT_TRUE(e.Unsubscribe(&l, &Listener::OnValue));
    EXPECT_FALSE(e.Unsubscribe(&l, &Listener::OnValue));
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(Event, HandlerRemovedDuringRaiseIsNotCalledAfterwards) {
    Event<> e;
    std::vector<int> calls;
    engine::EventToken second = 0;
    e.Subscribe([&] {
        calls.push_back(1);
        e.Unsubscribe(second);
    });
    second = e.Subscribe([&] { calls.push_back(2); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
    Event<> e;
    int added = 0;
    e.Subscribe([&] {
        if (e.Count() < 40) e.Subscribe([&] { ++added; });  // forces deque growth mid-raise
    });
    e.Raise();
    EXPECT_EQ(added, 0);
    e.Raise();
    EXPECT_EQ(added, 1);
}

TEST(Event, OwnerBoundSubscriptionEndsWithOwner) {
    Event<int> e;
    int calls = 0;
    auto owner = std::make_unique<Listener>();
    e.Subscribe(owner.get(), [&](int) { ++calls; });
    e.Subscribe(owner.get(), &Listener::OnValue);
    e.Raise(1);
    owner.reset();
    e.Raise(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(Event, RaiseAndClearHandsTheListOutFirst) {
    Event<> e;
    int first = 0, again = 0;
    e.Subscribe([&] {
        ++first;
        e.Subscribe([&] { ++again; });
    });
    e.RaiseAndClear();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(e.Count(), 1u);
    e.RaiseAndClear();
    EXPECT_EQ(again, 1);
    EXPECT_FALSE(e.HasSubscribers());
}

// A one-shot raise from inside a raise of the same event: every handler runs once, the running
// handler's captures stay alive to its end, and handlers added meanwhile wait for the next raise.
TEST(Event, RaiseAndClearInsideARaiseOfTheSameEvent) {
    Event<> e;
    std::vector<std::string> calls;
    auto tag = std::make_shared<std::string>("first");
    e.Subscribe([&calls, &e, tag] {
        e.RaiseAndClear();
        calls.push_back(*tag);  // the handler's own captures, after the list was handed out
        e.Subscribe([&calls] { calls.push_back("later"); });
    });
    e.Subscribe([&calls] { calls.push_back("second"); });
    for (int i = 0; i < 40; ++i)
        e.Subscribe([] {});
    tag.reset();
    e.Raise();
    // The inner one-shot raise took every handler (the running one included, as the list is handed
    // out whole), so the outer raise calls no one after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
    EXPECT_EQ(e.Count(), 2u);
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"later", "later"}));
}

TEST(Event, HandlerMayDestroyTheEvent) {
    auto e = std::make_unique<Event<>>();
    int after = 0;
    e->Subscribe([&] { e.reset(); });
    e->Subscribe([&] { ++after; });
    e->Raise();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(e, nullptr);
}

TEST(Ref, ReadsEmptyAfterTargetDies) {
    auto l = std::make_unique<Listener>();
    engine::Ref<Listener> r(l.get());
    EXPECT_EQ(r.Get(), l.get());
    l.reset();
    EXPECT_EQ(r.Get(), nullptr);
    EXPECT_TRUE(r.Expired());
    EXPECT_FALSE(r);
}
