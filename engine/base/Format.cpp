/*
 * Expands composite format text into a string in one left-to-right pass. FormatArgs runs a Parser
 * over the text: plain characters are copied, doubled braces collapse to one, and each item picks
 * an argument, renders it through RenderArg and pads it. The first problem stops the pass with a
 * message in `error`; FormatArgs then logs it and returns the format text as given, so partial
 * output never reaches the caller.
 */
#include "engine/base/Format.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/detail/NumberFormat.h"

namespace engine {

namespace {

// Bounds the argument index as well as the width, since Number reads both; 10000 passes, 10001
// fails.
constexpr int kMaxAlignment = 10000;

// The text of one argument under an item's format; nullopt when the format does not apply.
std::optional<std::string> RenderArg(const FormatArg& arg, std::string_view pattern) {
    return std::visit(
        [&](const auto& v) -> std::optional<std::string> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string_view> || std::is_same_v<T, std::string>) {
                return std::string(v);  // text ignores number formats
            } else if constexpr (std::is_same_v<T, bool>) {
                return std::string(v ? "True" : "False");
            } else if constexpr (std::is_same_v<T, char>) {
                return std::string(1, v);
            } else {
                // Numbers alone reach this branch, so a bad pattern is an error for them but goes
                // unnoticed for text, bool and char.
                detail::NumberSpec parsed;
                if (!detail::ParseNumberSpec(pattern, parsed)) return std::nullopt;
                std::string out;
                bool ok = false;
                if constexpr (std::is_same_v<T, std::int64_t>) {
                    ok = detail::FormatSigned(v, parsed, out);
                } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                    ok = detail::FormatUnsigned(v, parsed, out);
                } else {
                    // The flag tells float from double, because both share this branch.
                    ok = detail::FormatDouble(v, parsed, std::is_same_v<T, float>, out);
                }
                if (!ok) return std::nullopt;
                return out;
            }
        },
        arg.value());
}

class Parser {
public:
    Parser(std::string_view format, std::span<const FormatArg> args) : format_(format), args_(args) {}

    // The formatted text, or an explanation of what is wrong in `error`.
    std::optional<std::string> Run(std::string& error) {
        std::string out;
        out.reserve(format_.size() + 16);
        while (pos_ < format_.size()) {
            const char c = format_[pos_++];
            if (c == '{') {
                // Doubled braces are tested before an item is tried, so "{{0}}" comes out as "{0}"
                // with no argument read.
                if (Peek() == '{') {
                    ++pos_;
                    out += '{';
                } else if (!Item(out, error)) {
                    return std::nullopt;
                }
            } else if (c == '}') {
                if (Peek() != '}') {
                    error = "unmatched '}'";
                    return std::nullopt;
                }
                ++pos_;
                out += '}';
            } else {
                out += c;
            }
        }
        return out;
    }

private:
    // The '\0' at the end matches no character tested for, so callers need no bounds check of
    // their own.
    char Peek() const { return pos_ < format_.size() ? format_[pos_] : '\0'; }
    void SkipSpaces() {
        while (Peek() == ' ')
            ++pos_;
    }
    bool Number(int& value) {
        if (Peek() < '0' || Peek() > '9') return false;
        value = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (format_[pos_++] - '0');
            // Checked after each digit, so value stays at most 100009 and cannot overflow int
            // however many digits follow.
            if (value > kMaxAlignment) return false;
        }
        return true;
    }

    // One "{index[,alignment][:format]}" item, the '{' already read.
    bool Item(std::string& out, std::string& error) {
        int index = 0;
        if (!Number(index)) {
            error = "expected an argument index after '{'";
            return false;
        }
        SkipSpaces();
        int alignment = 0;
        if (Peek() == ',') {
            ++pos_;
            SkipSpaces();
            const bool left = Peek() == '-';
            if (left) ++pos_;
            if (!Number(alignment)) {
                error = "bad alignment";
                return false;
            }
            if (left) alignment = -alignment;
            SkipSpaces();
        }
        std::string_view pattern;
        if (Peek() == ':') {
            const size_t start = ++pos_;
            // Stopping at '{' too makes "{0:N2{1}" fail as unclosed instead of taking the second
            // item into the pattern.
            while (pos_ < format_.size() && format_[pos_] != '}' && format_[pos_] != '{')
                ++pos_;
            pattern = format_.substr(start, pos_ - start);
        }
        if (Peek() != '}') {
            error = "unclosed '{'";
            return false;
        }
        ++pos_;
        // Number never yields a negative index, so the upper bound alone needs a test; with two
        // arguments, {2} is the first rejected.
        if (index >= static_cast<int>(args_.size())) {
            error = fmt::format("argument {{{}}} missing ({} given)", index, args_.size());
            return false;
        }
        std::optional<std::string> text = RenderArg(args_[static_cast<size_t>(index)], pattern);
        if (!text) {
            error = fmt::format("format \"{}\" does not apply to argument {{{}}}", pattern, index);
            return false;
        }
        // Positive alignment pads on the left, negative on the right: 42 under {0,5} gets three
        // spaces in front, under {0,-5} three behind. Width counts bytes, and longer text is kept
        // whole.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text->size() < width) {
            const std::string pad(width - text->size(), ' ');
            *text = alignment > 0 ? pad + *text : *text + pad;
        }
        out += *text;
        return true;
    }

    std::string_view format_;
    std::span<const FormatArg> args_;
    size_t pos_ = 0;
};

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string error;
    std::optional<std::string> result = Parser(format, args).Run(error);
    if (result) return std::move(*result);
    Log::Warningf("Format: {} in \"{}\"", error, format);
    return std::string(format);
}

}  // namespace engine
