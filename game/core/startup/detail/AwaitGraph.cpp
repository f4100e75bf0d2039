/*
 * Checks the await links between start-up steps for waits that could not end. FindBlockedAwaits
 * returns the ones a single step should skip, and ReportBlockedAwaits logs the same cases for a
 * whole stage. Both use CanRun and ClosesCycle, so the log and the skipping follow one rule. They
 * change no step, and their answers depend on which steps have started or finished at the time of
 * the call.
 */
#include "game/core/startup/detail/AwaitGraph.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace GameLoading::detail {
namespace {
bool InStage(const std::vector<GameInitializeEntityBase*>& stage, const GameInitializeEntityBase* step) {
    return std::find(stage.begin(), stage.end(), step) != stage.end();
}

// An await can end when the awaited step has finished or started already, or runs in this stage.
bool CanRun(const std::vector<GameInitializeEntityBase*>& stage, const GameInitializeEntityBase* step) {
    return step->IsStarted() || step->IsFinished() || InStage(stage, step);
}

// Whether `from` reaches `target` through awaits that are still open (unfinished steps).
bool Reaches(const GameInitializeEntityBase* from, const GameInitializeEntityBase* target,
             GameInitializeEntityBase::StepSet& seen) {
    if (from == target) return true;
    // The seen set ends the walk on loops that do not include the target. If A awaits B while B
    // and C await each other, the search from B for A meets B again and returns false. A finished
    // step holds nobody up, so its own awaits are not followed.
    if (!seen.insert(from).second || from->IsFinished()) return false;
    for (const auto& next : from->AwaitEntities())
        if (next && Reaches(next.Get(), target, seen)) return true;
    return false;
}

// Asks whether the awaited step leads back to the waiting one. If A awaits B and B awaits A, the
// walk goes from B to A and returns true. A step that awaits itself matches at once.
bool ClosesCycle(const GameInitializeEntityBase& waiting, const GameInitializeEntityBase* awaited) {
    if (awaited->IsFinished()) return false;
    GameInitializeEntityBase::StepSet seen;
    return Reaches(awaited, &waiting, seen);
}

std::string Label(const GameInitializeEntityBase* step) {
    const std::string info = step->LoadingInfo();
    return info.empty() ? step->Name() : step->Name() + " (" + info + ")";
}
}  // namespace

GameInitializeEntityBase::StepSet FindBlockedAwaits(const std::vector<GameInitializeEntityBase*>& stage,
                                                    const GameInitializeEntityBase& waiting) {
    GameInitializeEntityBase::StepSet blocked;
    for (const auto& ref : waiting.AwaitEntities()) {
        const GameInitializeEntityBase* awaited = ref.Get();
        if (!awaited) continue;
        // In a cycle this holds for each member: with A and B awaiting each other, A skips B and B
        // skips A, so neither waits for the other. A step that merely awaits a member of a cycle
        // keeps its wait.
        if (!CanRun(stage, awaited) || ClosesCycle(waiting, awaited)) blocked.insert(awaited);
    }
    return blocked;
}

void ReportBlockedAwaits(const std::vector<GameInitializeEntityBase*>& stage) {
    GameInitializeEntityBase::StepSet reported;
    for (const GameInitializeEntityBase* step : stage) {
        if (!reported.insert(step).second) continue;  // listed twice: report once
        for (const auto& ref : step->AwaitEntities()) {
            const GameInitializeEntityBase* awaited = ref.Get();
            if (!awaited) continue;
            // Tested before the cycle check, so an await with both problems gets one log line, for
            // the step that does not run.
            if (!CanRun(stage, awaited))
                engine::Log::Error("GameLoading: " + Label(step) + " awaits " + Label(awaited) +
                                   ", which no entry point runs; it will not wait for it");
            else if (ClosesCycle(*step, awaited))
                engine::Log::Error("GameLoading: " + Label(step) + " and " + Label(awaited) +
                                   " await each other (a cycle); " + Label(step) + " will not wait for it");
        }
    }
}

}  // namespace GameLoading::detail
