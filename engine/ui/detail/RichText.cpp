/*
 * Turns UTF-8 text into a flat list of characters that each carry their full style, and converts
 * between UTF-8 and code points. ParseRichText decodes the text first, then walks it once, letting
 * ReadTag split each possible tag and ParseColor read colour values. Open tags live in counters
 * for the on/off styles and in stacks for colour and size. Since these are independent, tags of
 * different kinds may close in any order.
 */
#include "engine/ui/detail/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace engine::ui::detail {
namespace {

int HexValue(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct Tag {
    std::string name;   // lower case, without '/'
    std::string value;  // after '=', quotes removed
    bool closing = false;
};

// Reads a tag starting at text[i] == '<'; returns the index after '>' or nullopt.
std::optional<std::size_t> ReadTag(const std::u32string& text, std::size_t i, Tag& tag) {
    std::size_t end = text.find(U'>', i + 1);
    // The limit keeps a lone '<' from pairing with a distant '>': the text between them may be at
    // most 63 characters long.
    if (end == std::u32string::npos || end - i > 64) return std::nullopt;
    std::string body;
    for (std::size_t k = i + 1; k < end; ++k) {
        if (text[k] > 127) return std::nullopt;
        body.push_back(static_cast<char>(text[k]));
    }
    if (body.empty()) return std::nullopt;
    tag.closing = body[0] == '/';
    if (tag.closing) body.erase(0, 1);
    std::size_t eq = body.find('=');
    // Without '=' eq is npos, and substr then takes the whole body as the name.
    tag.name = Lower(body.substr(0, eq));
    if (eq != std::string::npos) {
        tag.value = body.substr(eq + 1);
        // Quotes are removed only as a matching pair, and the size check stops a single quote
        // character from counting as both.
        if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
            tag.value.back() == tag.value.front())
            tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    return end + 1;
}

}  // namespace

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The length bits are masked off and each further byte adds six bits: C3 A9 gives 3, then
        // 3 * 64 + 0x29 = 0xE9.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only its first byte is skipped, so the following text survives: C3
        // 41 gives U+FFFD and then 'A'.
        i += ok ? len : 1;
    }
    return out;
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    // The ranges pick the shortest form that holds the value: U+20AC needs three bytes and becomes
    // E2 82 AC.
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

bool ParseColor(const std::string& text, Color& out) {
    if (!text.empty() && text[0] == '#') {
        std::string hex = text.substr(1);
        // Short form doubles each digit, so #F80 reads as FF8800, that is 1, 0.533 and 0.
        if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 1 and keeps that value when only six digits are given. out is written
        // after all digits have passed, so a failed parse leaves it unchanged.
        float v[4] = {1, 1, 1, 1};
        for (std::size_t k = 0; k < hex.size(); k += 2) {
            int hi = HexValue(static_cast<char32_t>(hex[k])),
                lo = HexValue(static_cast<char32_t>(hex[k + 1]));
            if (hi < 0 || lo < 0) return false;
            v[k / 2] = (hi * 16 + lo) / 255.0f;
        }
        out = Color(v[0], v[1], v[2], v[3]);
        return true;
    }
    static const std::pair<const char*, Color> kNames[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},     {"lime", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},        {"orange", {1, 0.65f, 0, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},       {"clear", {0, 0, 0, 0}}};
    const std::string name = Lower(text);
    for (const auto& [n, c] : kNames)
        if (name == n) {
            out = c;
            return true;
        }
    return false;
}

std::vector<StyledChar> ParseRichText(const std::string& utf8, bool richText, const BaseStyle& base) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<StyledChar> out;
    out.reserve(text.size());
    // The base style sits at the bottom of each stack and is never popped, so back() is valid even
    // after surplus closing tags.
    std::vector<Color> colors{base.color};
    std::vector<float> sizes{base.size};
    int bold = 0, italic = 0, underline = 0, strike = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (richText && text[i] == U'<') {
            Tag tag;
            if (auto next = ReadTag(text, i, tag)) {
                bool known = true;
                // Counting lets equal tags nest: in <b><b>x</b>y</b> the y is still bold. The
                // floor of 0 stops a stray closing tag from cancelling a later opening one.
                auto flag = [&](int& counter) { counter = std::max(0, counter + (tag.closing ? -1 : 1)); };
                if (tag.name == "b" && tag.value.empty())
                    flag(bold);
                else if (tag.name == "i" && tag.value.empty())
                    flag(italic);
                else if (tag.name == "u" && tag.value.empty())
                    flag(underline);
                else if (tag.name == "s" && tag.value.empty())
                    flag(strike);
                else if (tag.name == "color") {
                    Color c;
                    if (tag.closing) {
                        if (colors.size() > 1) colors.pop_back();
                    } else if (ParseColor(tag.value, c)) {
                        colors.push_back(c);
                    } else {
                        known = false;
                    }
                } else if (tag.name == "size") {
                    if (tag.closing) {
                        if (sizes.size() > 1) sizes.pop_back();
                    } else {
                        char* end = nullptr;
                        const float v = std::strtof(tag.value.c_str(), &end);
                        // strtof stops at the first character it cannot use, so "20px" counts as
                        // 20. A value without a leading number, or one not above 0, leaves the tag
                        // as text.
                        if (end && end != tag.value.c_str() && v > 0.0f)
                            sizes.push_back(v);
                        else
                            known = false;
                    }
                } else {
                    known = false;
                }
                if (known) {
                    i = *next;
                    continue;
                }
            }
        }
        // A rejected tag arrives here with i still at its '<'. That one character is emitted, and
        // the rest of the tag follows as ordinary text.
        StyledChar c;
        c.codepoint = text[i];
        c.color = colors.back();
        c.size = sizes.back();
        // Tags can add to the base style but not switch it off.
        c.bold = base.bold || bold > 0;
        c.italic = base.italic || italic > 0;
        c.underline = base.underline || underline > 0;
        c.strike = base.strike || strike > 0;
        out.push_back(c);
        ++i;
    }
    return out;
}

}  // namespace engine::ui::detail
