/*
 * Loads JSON in stages: the whole file is read as text, its nesting is measured by a plain scan,
 * and then the library parses it. Library exceptions from parsing are caught and become a false
 * return plus a message, with a byte offset turned into line and column where one is known.
 * Writing dumps the value straight over the target file. Error strings are optional throughout,
 * and ReadOrLog is the one entry that logs.
 */
#include "engine/data/JsonFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

bool JsonFile::ReadText(const std::filesystem::path& path, std::string& out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "file '" + path.string() + "' cannot be opened (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "file '" + path.string() + "' cannot be read";
        return false;
    }
    out = std::move(buffer).str();
    return true;
}

namespace {
// "file 'x', line 3, column 12: " for the byte at `at`.
std::string Place(std::string_view text, std::string_view file, std::size_t at) {
    at = std::min(at, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "file '" + std::string(file) + "', line " + std::to_string(line) + ", column " +
           std::to_string(column) + ": ";
}

// The library's message without its "[json.exception.x.y] parse error at line 1, column 2: " prefix.
std::string Message(const nlohmann::json::exception& e) {
    std::string what = e.what();
    if (auto bracket = what.find("] ");
        what.rfind("[json.exception.", 0) == 0 && bracket != std::string::npos)
        what = what.substr(bracket + 2);
    // Other errors lose just the bracketed part, since their text has no position to cut and a
    // colon in it may belong to the message.
    if (what.rfind("parse error", 0) == 0)
        if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
    return what;
}
}  // namespace

int JsonFile::NestingDepth(std::string_view text, int stopAt) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash skips the next byte too, so an escaped quote does not end the string and
            // brackets after it are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > stopAt) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

bool JsonFile::Parse(std::string_view text, std::string_view fileForMessages, nlohmann::json& out,
                     std::string* error) {
    // The scan comes first because parsing would already build the deep document. 512 levels pass
    // and 513 are refused; the scan's own limit lies above MaxDepth, so stopping early cannot
    // change the answer.
    if (NestingDepth(text) > MaxDepth) {
        if (error)
            *error = "file '" + std::string(fileForMessages) + "': lists and objects nest deeper than " +
                     std::to_string(MaxDepth) + " levels; refused";
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte is 1-based and points just past the offending character.
        if (error) *error = Place(text, fileForMessages, e.byte == 0 ? 0 : e.byte - 1) + Message(e);
    } catch (const nlohmann::json::exception& e) {
        // Out-of-range numbers ("1e400") come here, without a position.
        if (error) *error = "file '" + std::string(fileForMessages) + "': " + Message(e);
    }
    // A syntax error leaves `out` null, whereas the depth refusal above returns with `out`
    // untouched.
    out = nullptr;
    return false;
}

bool JsonFile::Read(const std::filesystem::path& path, nlohmann::json& out, std::string* error) {
    std::string text;
    if (!ReadText(path, text, error)) return false;
    return Parse(text, path.string(), out, error);
}

bool JsonFile::ReadOrLog(const std::filesystem::path& path, nlohmann::json& out) {
    std::string error;
    if (Read(path, out, &error)) return true;
    Log::Error(error);
    return false;
}

bool JsonFile::Write(const std::filesystem::path& path, const nlohmann::json& value, int indent,
                     std::string* error) {
    std::ofstream outFile(path, std::ios::binary | std::ios::trunc);
    if (!outFile) {
        if (error) *error = "file '" + path.string() + "' cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    // The replace handler writes invalid UTF-8 in strings as the replacement character; the
    // default handler would throw.
    outFile << value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing before the check brings out failures of buffered data, such as a full disk, while
    // they can still be returned.
    outFile.flush();
    if (!outFile) {
        if (error) *error = "file '" + path.string() + "' could not be written completely";
        return false;
    }
    return true;
}

}  // namespace engine
