/*
 * Checks which hooks a component receives, and in what order, as its object is activated, stepped,
 * paused, destroyed or told to quit. Many of the tests attach a Recorder that appends "tag:hook"
 * strings to a log, perform one action, and compare the log. Clearing the log between actions
 * keeps each comparison to a single stage. Other tests count updates or watch a Ref turn empty to
 * see when an object is really gone.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "support/Recorder.h"

using engine::Application;
using engine::GameObject;
using engine::Object;
using test::Recorder;

namespace {
// For an object active in the hierarchy, the log already holds Awake and OnEnable on return, so
// tests interested in later hooks clear it first. The recorder keeps the log's address, not a
// copy.
Recorder* AddRecorder(GameObject* g, test::Log& log, const char* tag = "r") {
    // Awake runs inside AddComponent on an active object, before the log can be set; so record
    // through a recorder created on an inactive object first when the tag matters.
    bool wasActive = g->ActiveSelf();
    g->SetActive(false);
    auto* r = g->AddComponent<Recorder>();
    r->log = &log;
    r->tag = tag;
    // Reactivation is what triggers Awake and OnEnable, now that log and tag are set. An object
    // that was inactive stays so and logs nothing yet.
    g->SetActive(wasActive);
    return r;
}
}  // namespace

TEST(Lifecycle, ActiveObjectRunsAwakeEnableThenStartBeforeFirstUpdate) {
    test::Log log;  // outlives the app, whose teardown still logs
    Application app;
    auto* g = GameObject::Create("a");
    AddRecorder(g, log);
    EXPECT_EQ(log, (test::Log{"r:Awake", "r:OnEnable"}));
    log.clear();
    app.Step();
    // Only the first and last entries are fixed, so the check does not depend on how many hooks
    // run between them.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "r:Start");
    EXPECT_EQ(log.back(), "r:LateUpdate");
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Start"), 1);
    log.clear();
    app.Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Start"), 0);
}

TEST(Lifecycle, InactiveObjectWaitsForFirstActivation) {
    test::Log log;  // outlives the app, whose teardown still logs
    Application app;
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent->GetTransform());
    child->SetActive(false);
    // Nothing wakes while the object is inactive, so the log can be attached after AddComponent
    // without losing Awake.
    auto* r = child->AddComponent<Recorder>();
    r->log = &log;
    child->SetActive(true);  // still inactive in hierarchy
    app.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(log, (test::Log{"r:Awake", "r:OnEnable"}));
    // Enable and disable repeat with every toggle of the parent, but Awake must appear once over
    // the whole life of the component.
    parent->SetActive(false);
    EXPECT_EQ(log.back(), "r:OnDisable");
    parent->SetActive(true);
    EXPECT_EQ(log.back(), "r:OnEnable");
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:Awake"), 1);
}

TEST(Lifecycle, DisabledBehaviourIsAwokenButNotStartedUntilEnabled) {
    test::Log log;  // outlives the app, whose teardown still logs
    Application app;
    auto* g = GameObject::Create("g");
    g->SetActive(false);
    auto* r = g->AddComponent<Recorder>();
    r->log = &log;
    // Awake depends on the object being active, OnEnable and Start on the component being enabled
    // as well. Disabling it before activation separates the two.
    r->SetEnabled(false);
    g->SetActive(true);
    app.Step();
    EXPECT_EQ(log, (test::Log{"r:Awake"}));
    r->SetEnabled(true);
    app.Step();
    EXPECT_EQ(log[1], "r:OnEnable");
    EXPECT_EQ(log[2], "r:Start");
}

TEST(Lifecycle, PhasesAreOptIn) {
    Application app;
    auto* g = GameObject::Create("g");
    // A component is entered only in the phases it takes part in, so this one adds to the update
    // count and leaves fixed and late at zero.
    auto* u = g->AddComponent<test::UpdateOnly>();
    app.Step();
    EXPECT_EQ(u->updates, 1);
    EXPECT_EQ(app.PhaseCount(1), 1u);  // update
    EXPECT_EQ(app.PhaseCount(0), 0u);  // fixed
    EXPECT_EQ(app.PhaseCount(2), 0u);  // late
}

TEST(Lifecycle, DestroyIsDeferredToEndOfFrameAndRefEmpties) {
    test::Log log;  // outlives the app, whose teardown still logs
    Application app;
    auto* g = GameObject::Create("g");
    auto* r = AddRecorder(g, log);
    engine::Ref<Recorder> ref(r);
    engine::Ref<GameObject> gref(g);
    app.Step();
    log.clear();
    // Destroy only marks the object: the Ref still holds here and turns empty once the next Step
    // reaches its end.
    Object::Destroy(g);
    EXPECT_TRUE(ref);
    app.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(gref);
    // The frame still ran its hooks, then tore down.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "r:OnDisable");
    EXPECT_EQ(log.back(), "r:OnDestroy");
}

namespace {
// Removes its own object from inside Update, either at once or at the end of the frame. The
// counter belongs to the test and must be set before the first frame, because Update dereferences
// it.
class SelfDestroyer : public engine::MonoBehaviour {
public:
    bool immediate = false;
    int* updates = nullptr;
    void Update() override {
        // Count before destroying: after DestroyImmediate this component may no longer exist, so
        // nothing below touches its members.
        ++*updates;
        if (immediate) Object::DestroyImmediate(GetGameObject());
        else Object::Destroy(GetGameObject());
    }
};
}  // namespace

TEST(Lifecycle, DestroyFromOwnUpdateIsClean) {
    for (bool immediate : {false, true}) {
        Application app;
        int updates = 0;
        std::vector<engine::Ref<GameObject>> objects;
        for (int i = 0; i < 3; ++i) {
            auto* g = GameObject::Create("g" + std::to_string(i));
            auto* s = g->AddComponent<SelfDestroyer>();
            s->immediate = immediate;
            s->updates = &updates;
            objects.emplace_back(g);
        }
        app.Step();
        // Three objects updating once each give 3. A skipped neighbour would lower the total in
        // the first frame, and a destroyed object still being updated would raise it in the
        // second.
        app.Step();
        EXPECT_EQ(updates, 3) << "immediate=" << immediate;
        for (auto& o : objects) EXPECT_FALSE(o);
    }
}

TEST(Lifecycle, DestroyInsideEventHandler) {
    Application app;
    engine::Event<> e;
    auto* g = GameObject::Create("g");
    engine::Ref<GameObject> ref(g);
    // The owner dies in the middle of Raise, so the second handler, bound to the same owner, must
    // be skipped in this pass and in the later one.
    e.Subscribe(g, [g] { Object::DestroyImmediate(g); });
    e.Subscribe(g, [&] { ADD_FAILURE() << "bound to a destroyed owner"; });
    e.Raise();
    EXPECT_FALSE(ref);
    e.Raise();
}

TEST(Lifecycle, DestroyingParentDestroysChildrenAndRunsTheirHooks) {
    test::Log log;  // outlives the app, whose teardown still logs
    Application app;
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->GetTransform());
    AddRecorder(parent, log, "p");
    AddRecorder(child, log, "c");
    engine::Ref<GameObject> childRef(child);
    log.clear();
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    // Teardown makes two passes, parent before child in each: the whole subtree is disabled before
    // anything receives OnDestroy.
    EXPECT_EQ(log, (test::Log{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
}

TEST(Lifecycle, PauseAndQuitReachLiveComponents) {
    test::Log log;  // outlives the app, whose teardown still logs
    Application app;
    auto* g = GameObject::Create("g");
    AddRecorder(g, log);
    auto* off = GameObject::Create("off");
    AddRecorder(off, log, "off");
    // Its OnDisable is logged here and then cleared. Any later "off:" entry would mean that an
    // inactive object was still being notified.
    off->SetActive(false);
    log.clear();
    app.Pause(true);
    app.Pause(false);
    app.Quit();
    EXPECT_EQ(log, (test::Log{"r:Pause(true)", "r:Pause(false)", "r:Quit"}));
    EXPECT_TRUE(app.IsQuitting());
}

TEST(Lifecycle, SignalLeadsToPauseThenQuit) {
    test::Log log;  // outlives the app, whose teardown still logs
    Application app;
    auto* g = GameObject::Create("g");
    AddRecorder(g, log);
    app.Step();
    log.clear();
    // The request only leaves a mark; the hooks run from the frame loop. Five frames are allowed,
    // yet no update hook may appear and the pause and quit pair must come just once.
    Application::RequestQuitFromSignal();
    app.RunFrames(5);
    EXPECT_EQ(log, (test::Log{"r:Pause(true)", "r:Quit"}));
}
