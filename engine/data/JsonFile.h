#pragma once
// Reading and writing JSON files with error messages that point at the place: the file, then the
// line and column of a syntax error.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonFile {
public:
    // Parses the file at `path`. On failure fills `error` (when given) with a message naming the
    // file and, for syntax errors, the line and column, and returns false. Nothing is logged.
    static bool Read(const std::filesystem::path& path, nlohmann::json& out, std::string* error = nullptr);
    // As Read, logging the error.
    static bool ReadOrLog(const std::filesystem::path& path, nlohmann::json& out);

    // Parses text that came from `fileForMessages`.
    static bool Parse(std::string_view text, std::string_view fileForMessages, nlohmann::json& out,
                      std::string* error = nullptr);

    // Whole file contents; false when it cannot be read.
    static bool ReadText(const std::filesystem::path& path, std::string& out, std::string* error = nullptr);

    // Plain (not atomic) write, for tools and tests; `indent` < 0 writes one line.
    static bool Write(const std::filesystem::path& path, const nlohmann::json& value, int indent = 2,
                      std::string* error = nullptr);
};

}  // namespace engine
