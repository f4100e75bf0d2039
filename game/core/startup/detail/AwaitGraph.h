#pragma once
// Finds the awaits of a stage that can never end: a step awaiting a step that no entry point
// runs (not in this stage and never started), or awaits that close a cycle. They are logged
// when loading starts and then not waited for, so loading always ends.
#include <vector>

#include "game/core/startup/GameInitializeEntityBase.h"

namespace GameLoading::detail {

// The awaited steps to ignore, per waiting step: every await of a step that cannot end.
GameInitializeEntityBase::StepSet FindBlockedAwaits(const std::vector<GameInitializeEntityBase*>& stage,
                                                    const GameInitializeEntityBase& waiting);

// Logs the problems of the stage's awaits (one line each, naming the steps).
void ReportBlockedAwaits(const std::vector<GameInitializeEntityBase*>& stage);

}  // namespace GameLoading::detail
