/*
 * Destroys an Application at the end of a scope and checks from a shared log that objects go
 * first, then the shutdown callbacks in reverse order of adding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Application.h"

namespace {
class Watcher : public engine::MonoBehaviour {
public:
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override { log->push_back("OnDestroy"); }
};
}  // namespace

TEST(Application, ShutdownCallbacksRunLastFirstAfterTheObjectsAreGone) {
    // Declared outside the block because the entries are written while the application is being
    // destroyed.
    std::vector<std::string> log;
    {
        engine::Application app;
        engine::GameObject::Create("w")->AddComponent<Watcher>()->log = &log;
        app.AddShutdownCallback([&] { log.push_back("first added"); });
        app.AddShutdownCallback([&, a = &app] {
            log.push_back("second added");
            // A callback may add another; it still runs.
            a->AddShutdownCallback([&] { log.push_back("added while shutting down"); });
        });
    }
    // The callback added during shutdown is the newest one, so it runs ahead of the first.
    EXPECT_EQ(log, (std::vector<std::string>{"OnDestroy", "second added", "added while shutting down",
                                             "first added"}));
}
