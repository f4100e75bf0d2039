#pragma once
// The player's data folder, where saves, preferences and recorded files live. Set from
// `--data-dir`; otherwise $XDG_DATA_HOME/quorvin-brawl, else ~/.local/share/quorvin-brawl.
// Test runs (QB_TEST in the environment) that set no folder get a fresh temporary one, so a
// test never touches the player's real saves.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    // The folder in use (created when missing).
    static const std::filesystem::path& Path();
    // Switches the folder; the global save store and preferences reopen from the new one.
    static void Set(std::filesystem::path folder);
    // Where the folder is when none was set.
    static std::filesystem::path Default();
};

}  // namespace engine
