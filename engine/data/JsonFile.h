#pragma once
// Reading and writing JSON files with error messages that point at the place: the file, then the
// line and column of a syntax error. Files are outside input: a nesting deeper than MaxDepth or a
// number no double can hold is refused like a syntax error, never thrown.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonFile {
public:
    // Lists and objects inside one another, at most. Real assets nest a dozen levels; the readers
    // that walk a document recurse, so a far deeper file is refused before it is built.
    static constexpr int MaxDepth = 512;

    // Parses the file at `path`. On failure fills `error` (when given) with a message naming the
    // file and, for syntax errors, the line and column, and returns false. Nothing is logged.
    static bool Read(const std::filesystem::path& path, nlohmann::json& out, std::string* error = nullptr);
    // As Read, logging the error.
    static bool ReadOrLog(const std::filesystem::path& path, nlohmann::json& out);

    // Parses text that came from `fileForMessages`. Never throws.
    static bool Parse(std::string_view text, std::string_view fileForMessages, nlohmann::json& out,
                      std::string* error = nullptr);

    // The deepest nesting of lists and objects in `text` (strings skipped), counted without
    // parsing; stops counting once past `stopAt`.
    static int NestingDepth(std::string_view text, int stopAt = MaxDepth + 1);

    // Whole file contents; false when it cannot be read.
    static bool ReadText(const std::filesystem::path& path, std::string& out, std::string* error = nullptr);

    // Plain (not atomic) write, for tools and tests; `indent` < 0 writes one line.
    static bool Write(const std::filesystem::path& path, const nlohmann::json& value, int indent = 2,
                      std::string* error = nullptr);
};

}  // namespace engine
