/*
 * Checks which handlers EventsManager reaches when a key is sent, above all when the list of
 * subscribers changes during the send. Handler records what it receives and then runs an optional
 * hook, which is how tests subscribe or unsubscribe from inside a delivery. Tests that use Bus()
 * create an Application first.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/services/EventKeys.h"
#include "game/core/services/EventsManager.h"

using engine::Application;
using Quorvin::EventKeys;
using Quorvin::EventParameters;
using Quorvin::EventsManager;

namespace {
class Handler : public Quorvin::IEventHandler {
public:
    std::vector<std::string> keys;
    std::vector<int> firstParameters;
    std::function<void()> onEvent;
    void OnEvent(const std::string& key, const EventParameters& parameters) override {
        keys.push_back(key);
        // any_cast throws std::bad_any_cast unless the value holds exactly an int, so a test that
        // sends parameters to this handler must put an int first. Later parameters are not
        // recorded.
        if (!parameters.empty()) firstParameters.push_back(std::any_cast<int>(parameters[0]));
        // Runs after the recording, so the event is already noted whatever the hook does to the
        // subscriptions.
        if (onEvent) onEvent();
    }
};

class ComponentHandler : public Quorvin::EventHandlerBase {
public:
    // Points to a counter outside the component, which can therefore still be read after the
    // component is destroyed. It must be set before the first event arrives.
    int* received = nullptr;
    void OnEvent(const std::string&, const EventParameters&) override { ++*received; }
};

EventsManager& Bus() {
    return *EventsManager::Instance();
}
}  // namespace

TEST(EventsManager, KeysEqualTheirNames) {
    EXPECT_EQ(EventKeys::GameDefaultInputDown, "GameDefaultInputDown");
    EXPECT_EQ(EventKeys::GameDefaultInputUp, "GameDefaultInputUp");
    EXPECT_EQ(EventKeys::GameDrawDown, "GameDrawDown");
    EXPECT_EQ(EventKeys::GameDrawUp, "GameDrawUp");
}

TEST(EventsManager, DeliversKeyAndParametersToThatKeysHandlersOnly) {
    Application app;
    Handler down, up;
    Bus().Subscribe(EventKeys::GameDrawDown, &down);
    Bus().Subscribe(EventKeys::GameDrawUp, &up);
    Bus().Send(EventKeys::GameDrawDown, {std::any(42)});
    // Sending a key that has no subscribers is allowed and reaches neither handler.
    Bus().Send("NobodyListens");
    EXPECT_EQ(down.keys, (std::vector<std::string>{"GameDrawDown"}));
    EXPECT_EQ(down.firstParameters, (std::vector<int>{42}));
    EXPECT_TRUE(up.keys.empty());
}

TEST(EventsManager, AutoUnsubscribingHandlerGetsExactlyOneEventOthersGetAll) {
    Application app;
    Handler once, always;
    Bus().Subscribe("k", &once, true);
    Bus().Subscribe("k", &always);
    for (int i = 0; i < 3; ++i)
        Bus().Send("k");
    EXPECT_EQ(once.keys.size(), 1u);
    EXPECT_EQ(always.keys.size(), 3u);
    Bus().Unsubscribe("k", &always);
    Bus().Send("k");
    EXPECT_EQ(always.keys.size(), 3u);
}

TEST(EventsManager, AutoUnsubscribeRemovesTheEntryThatReceivedNotTheHandlersFirst) {
    Application app;
    Handler h;
    Bus().Subscribe("k", &h, false);
    Bus().Subscribe("k", &h, true);
    // Both entries receive this event, making 2, and the auto-unsubscribing one goes. The two
    // later sends add one each, making 4. Had the handler's first entry been removed instead, the
    // total would stop at 3.
    Bus().Send("k");
    EXPECT_EQ(h.keys.size(), 2u);
    EXPECT_EQ(Bus().HandlersCount("k"), 1u);
    Bus().Send("k");
    Bus().Send("k");
    EXPECT_EQ(h.keys.size(), 4u);  // the lasting entry stayed
}

TEST(EventsManager, SubscriptionsMadeDuringASendWaitForTheNextOne) {
    Application app;
    Handler late, first;
    // The new entry is auto-unsubscribing too, so a clean-up that went by that setting alone would
    // drop it before it had received anything.
    first.onEvent = [&] { Bus().Subscribe("k", &late, true); };
    Bus().Subscribe("k", &first, true);
    Bus().Send("k");
    EXPECT_TRUE(late.keys.empty());
    EXPECT_EQ(Bus().HandlersCount("k"), 1u);  // `late` survived the auto-unsubscribe pass
    Bus().Send("k");
    EXPECT_EQ(late.keys.size(), 1u);
    EXPECT_EQ(first.keys.size(), 1u);
}

TEST(EventsManager, HandlerRemovedDuringASendIsNotCalled) {
    Application app;
    Handler remover, removed;
    // The case depends on the remover being reached first, which is why it is subscribed first.
    remover.onEvent = [&] { Bus().Unsubscribe("k", &removed); };
    Bus().Subscribe("k", &remover);
    Bus().Subscribe("k", &removed);
    Bus().Send("k");
    EXPECT_TRUE(removed.keys.empty());
}

TEST(EventsManager, DestroyedComponentHandlerIsDropped) {
    Application app;
    int received = 0;
    auto* go = engine::GameObject::Create("h");
    auto* h = go->AddComponent<ComponentHandler>();
    h->received = &received;
    Bus().Subscribe("k", h);
    Bus().Send("k");
    // The component is destroyed without unsubscribing. The next send must skip it and also drop
    // its entry, which brings the count to 0.
    engine::Object::DestroyImmediate(go);
    Bus().Send("k");
    EXPECT_EQ(received, 1);
    EXPECT_EQ(Bus().HandlersCount("k"), 0u);
}
