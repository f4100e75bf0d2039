/*
 * Starts a program through posix_spawnp and keeps its pid in a process-wide list, which the next
 * call sweeps for finished children before it spawns its own.
 */
#include "engine/device/detail/SpawnProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

extern char** environ;

namespace engine::detail {
namespace {
std::mutex& ChildrenMutex() {
    static std::mutex m;
    return m;
}
std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

// The caller holds ChildrenMutex. WNOHANG makes waitpid return 0 for a child that still runs, so
// its pid stays listed.
void ReapFinished() {
    std::erase_if(Children(), [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || r < 0;  // finished, or not ours any more
    });
}
}  // namespace

bool SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null. The other pointers borrow from
    // `argv`, which must stay unchanged until the spawn returns.
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The helper has no use for our input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::lock_guard lock(ChildrenMutex());
    ReapFinished();
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    Children().push_back(pid);
    return true;
}

}  // namespace engine::detail
