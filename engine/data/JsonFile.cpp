#include "engine/data/JsonFile.h"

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

bool JsonFile::Parse(std::string_view text, std::string_view fileForMessages, nlohmann::json& out,
                     std::string* error) {
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        if (error) {
            // e.byte is 1-based and points just past the offending character.
            std::size_t at = e.byte == 0 ? 0 : std::min<std::size_t>(e.byte - 1, text.size());
            std::size_t line = 1, column = 1;
            for (std::size_t i = 0; i < at; ++i) {
                if (text[i] == '\n') {
                    ++line;
                    column = 1;
                } else {
                    ++column;
                }
            }
            std::string what = e.what();
            // Drop the library's own "[json.exception.parse_error.101] parse error at line 1, column 2: "
            // prefix.
            auto colon = what.find(": ");
            if (colon != std::string::npos) what = what.substr(colon + 2);
            *error = "file '" + std::string(fileForMessages) + "', line " + std::to_string(line) +
                     ", column " + std::to_string(column) + ": " + what;
        }
        return false;
    }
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
    outFile << value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    outFile.flush();
    if (!outFile) {
        if (error) *error = "file '" + path.string() + "' could not be written completely";
        return false;
    }
    return true;
}

}  // namespace engine
