/*
 * Cuts one input into texts and writes them below a per-process temporary folder. FreshFolder has
 * to come before the writes, since it deletes whatever WriteFile has already put there.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <fstream>

namespace fuzz {

std::vector<std::string> Split(std::string_view text, std::size_t parts) {
    std::vector<std::string> out(parts);
    std::size_t index = 0;
    while (index < parts) {
        const std::size_t cut = text.find("\n--\n");
        // The last piece takes the rest uncut, so later separators stay in it: "a\n--\nb\n--\nc"
        // in 2 parts gives "a" and "b\n--\nc".
        if (cut == std::string_view::npos || index + 1 == parts) {
            out[index] = std::string(text);
            break;
        }
        out[index++] = std::string(text.substr(0, cut));
        text = text.substr(cut + 4);
    }
    return out;
}

const std::filesystem::path& FreshFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qb-fuzz-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    return folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace fuzz
