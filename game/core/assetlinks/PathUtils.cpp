/*
 * Cuts extensions as plain text, without touching the disk, and creates or deletes directories,
 * logging a warning instead of throwing on file system errors.
 */
#include "game/core/assetlinks/PathUtils.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace Quorvin {

std::string PathUtils::RemovePathExtension(std::string_view text) {
    if (text.size() < 2) return {};
    // The last character is left out of the search, so a trailing dot is not taken as the start of
    // an extension: "a.b." gives "a", and "file." gives an empty string.
    const std::size_t dot = text.substr(0, text.size() - 1).rfind(CHAR_DOT);
    if (dot == std::string_view::npos || dot < 1) return {};
    return std::string(text.substr(0, dot));
}

void PathUtils::DeleteDirectory(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Read-only entries would stop the removal; make everything writable first.
    if (fs::exists(path, ec)) {
        for (auto it = fs::recursive_directory_iterator(path, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
        if (ec) engine::Log::Warning("Can't delete directory " + path + ": " + ec.message());
    }
    // Runs even when the directory does not exist, so a leftover .meta file goes too. A failure
    // here is not logged.
    fs::remove(path + ".meta", ec);
}

void PathUtils::CheckDirectory(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) std::filesystem::create_directories(path, ec);
    if (ec) engine::Log::Warning("Can't create directory " + path + ": " + ec.message());
}

}  // namespace Quorvin
