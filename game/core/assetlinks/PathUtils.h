#pragma once
// Path text helpers for asset links and asset tools.
#include <string>
#include <string_view>

namespace Quorvin {

struct PathUtils {
    static constexpr char CHAR_DOT = '.';

    // Cuts everything from the last '.' at or before the second-to-last character, when that dot
    // stands at index 1 or later. Otherwise (shorter than 2 characters, no dot, a dot only at
    // index 0) the result is empty, not the input.
    static std::string RemovePathExtension(std::string_view text);
    // Deletes the directory with everything in it, then the file `path` + ".meta" (asset tools).
    static void DeleteDirectory(const std::string& path);
    // Creates the directory (and its parents) when it does not exist.
    static void CheckDirectory(const std::string& path);
};

}  // namespace Quorvin
