#pragma once
// Class-wide singleton state lives for one run. Every singleton family registers how to reset
// its state when it first creates an instance; the resets run when the current Application is
// destroyed (after its objects are gone), so each Application starts without stale singletons.
#include <functional>
#include <string>

namespace Quorvin::detail {

class SingletonRegistry {
public:
    // Registers `reset` with the current Application, or with the process when none runs.
    static void Track(std::function<void()> reset);
    // Runs the resets registered while no Application was running (last first).
    static void ResetProcessSingletons();
};

// Creation of a singleton reached its own Instance again (a programming error).
void ReportReentrantCreation(const std::string& typeName);

}  // namespace Quorvin::detail
