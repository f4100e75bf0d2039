/*
 * Awaits the tasks in turn; those already finished add no delay.
 */
#include "engine/runtime/Task.h"

namespace engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (auto& t : tasks) co_await t;
}

}  // namespace engine
