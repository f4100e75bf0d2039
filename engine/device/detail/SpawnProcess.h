#pragma once
// Starting a helper program without a shell.
#include <string>
#include <vector>

namespace engine::detail {

// Starts argv[0] (looked up on PATH) with the given arguments, each passed as it is, and does not
// wait for it. Finished children are reaped on later calls, so none lingers for long. False when
// the program could not be started.
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace engine::detail
