/*
 * Files each singleton's reset callback with the running Application, or in a process-wide list
 * when there is none, and drains that list on request. It also reports singleton creation that
 * loops back into itself.
 */
#include "game/core/singletons/detail/SingletonRegistry.h"

#include <cassert>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"

namespace Quorvin::detail {
namespace {
std::vector<std::function<void()>>& ProcessResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void SingletonRegistry::Track(std::function<void()> reset) {
    if (engine::Application* app = engine::Application::Current()) {
        app->AddShutdownCallback(std::move(reset));
        return;
    }
    ProcessResets().push_back(std::move(reset));
}

void SingletonRegistry::ResetProcessSingletons() {
    auto& resets = ProcessResets();
    while (!resets.empty()) {
        // Taken off the list before it runs, so a reset that registers another one can append to
        // the vector, and the loop runs that one too.
        auto fn = std::move(resets.back());
        resets.pop_back();
        if (fn) fn();
    }
}

void ReportReentrantCreation(const std::string& typeName) {
    engine::Log::Error("Singleton " + typeName +
                       " was reached again while it was being created (its creation must not read its own "
                       "Instance; move that work to PostInitialize)");
    assert(false && "re-entrant singleton creation");
}

}  // namespace Quorvin::detail
