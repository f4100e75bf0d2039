#pragma once
// Lays text out in a rectangle: breaks lines at spaces (and between CJK characters) when
// wrapping, stacks them by line height times line spacing, drops lines that do not fit when
// truncating, aligns them, and produces glyph quads plus strike-through and underline bars.
// Sizes are in UI units; glyphs are rasterised at `pixelsPerUnit` times the font size.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/UITypes.h"

namespace engine::ui::detail {

struct TextSettings {
    Font* font = nullptr;
    float fontSize = 14.0f;
    int fontStyle = 0;  // FontStyles bits
    bool richText = true;
    Color color = Color::white;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    float lineSpacing = 1.0f;
    Vector2 extents{0.0f};  // rect size; 0 width = no wrapping, 0 height = no truncation
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 1.0f;
};

struct TextQuad {
    Vector2 corners[4];  // bottom-left, top-left, top-right, bottom-right in local units
    Vector2 uvTopLeft, uvBottomRight;
    Color32 color;
    std::shared_ptr<Texture2D> page;
};

struct TextLayout {
    std::vector<TextQuad> quads;
    int lineCount = 0;       // lines laid out (before truncation)
    int visibleLines = 0;    // lines kept
    float width = 0.0f;      // widest line
    float height = 0.0f;     // all lines, before truncation
    int characterCount = 0;  // drawn characters (no tags)
};

TextLayout GenerateText(const std::string& text, const TextSettings& settings);

}  // namespace engine::ui::detail
