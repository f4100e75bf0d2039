#pragma once
// Splits UTF-8 text into characters with their style. With rich text on, these tags apply
// until their closing tag: <b>, <i>, <u>, <s> (strike-through), <color=#RRGGBB[AA]> or
// <color=name>, <size=N>. A tag that is not understood stays as literal text.
#include <string>
#include <vector>

#include "engine/ui/UITypes.h"

namespace engine::ui::detail {

struct StyledChar {
    char32_t codepoint = 0;
    Color color;
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
};

struct BaseStyle {
    Color color = Color::white;
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
};

std::vector<StyledChar> ParseRichText(const std::string& utf8, bool richText, const BaseStyle& base);

// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& utf8);
std::string EncodeUtf8(const std::u32string& text);
// Parses "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black,
// yellow, orange, grey/gray, purple, cyan, magenta, clear).
bool ParseColor(const std::string& text, Color& out);

}  // namespace engine::ui::detail
