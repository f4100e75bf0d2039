/*
 * Lays out styled text in a box and emits one textured quad per visible glyph, plus bars for
 * underline and strike-through. GenerateText parses the text into items with glyphs and advances,
 * breaks them into lines, measures the lines, drops those that do not fit, and then places the
 * rest from top to bottom. Glyphs are requested in pixels, and their measures are divided by
 * pixelsPerUnit to give layout units. Lines refer to items by index, so the item list must keep
 * its order and size once breaking starts.
 */
#include "engine/ui/detail/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/detail/RichText.h"

namespace engine::ui::detail {
namespace {

// Same bits as Text::FontStyles.
constexpr int kBold = 1, kItalic = 2, kUnderline = 4, kStrike = 64;
constexpr float kItalicSlant = 0.2f;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Scripts written without spaces: a line may break between any two of their characters.
bool IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Items match the parsed characters one to one. Line breaks and carriage returns keep a null glyph
// and zero advance, so they take no room.
struct Item {
    StyledChar sc;
    const GlyphInfo* glyph = nullptr;
    float advance = 0.0f;  // units
    bool newline = false;
};

struct Line {
    std::size_t start = 0, end = 0;  // items [start, end)
    float width = 0.0f;
    float ascender = 0.0f, lineHeight = 0.0f, nominal = 0.0f;
};

int PixelSize(float size, float ppu) {
    // Rounds to whole pixels but never below 1, so tiny text still asks for a usable size.
    return std::max(1, static_cast<int>(std::lround(size * ppu)));
}

float LineWidth(const std::vector<Item>& items, std::size_t start, std::size_t end) {
    // Trailing spaces and line breaks do not count, so centred and right-aligned lines line up by
    // their visible end.
    while (end > start && (items[end - 1].newline || IsSpace(items[end - 1].sc.codepoint)))
        --end;
    float w = 0.0f;
    for (std::size_t i = start; i < end; ++i)
        w += items[i].advance;
    return w;
}

void AddBar(TextLayout& out, Font& font, float x0, float x1, float yCenter, float thickness, Color color) {
    if (x1 <= x0) return;
    TextQuad q;
    const float h = thickness * 0.5f;
    q.corners[0] = {x0, yCenter - h};
    q.corners[1] = {x0, yCenter + h};
    q.corners[2] = {x1, yCenter + h};
    q.corners[3] = {x1, yCenter - h};
    // Both corners use the same point of the opaque white block, so the bar gets a solid colour
    // from the glyph texture.
    q.uvTopLeft = q.uvBottomRight = font.WhiteUV();
    q.color = Color32(color);
    q.page = font.FirstPage();
    out.quads.push_back(std::move(q));
}

}  // namespace

TextLayout GenerateText(const std::string& text, const TextSettings& s) {
    TextLayout out;
    if (!s.font || text.empty()) return out;
    Font& font = *s.font;
    const float ppu = s.pixelsPerUnit > 0.0f ? s.pixelsPerUnit : 1.0f;

    BaseStyle base;
    base.color = s.color;
    base.size = s.fontSize;
    base.bold = (s.fontStyle & kBold) != 0;
    base.italic = (s.fontStyle & kItalic) != 0;
    base.underline = (s.fontStyle & kUnderline) != 0;
    base.strike = (s.fontStyle & kStrike) != 0;
    std::vector<StyledChar> chars = ParseRichText(text, s.richText, base);

    std::vector<Item> items(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        Item& it = items[i];
        it.sc = chars[i];
        if (it.sc.codepoint == U'\n') {
            it.newline = true;
            continue;
        }
        if (it.sc.codepoint == U'\r') continue;
        const bool tab = it.sc.codepoint == U'\t';
        // The address of the returned glyph is kept until the quads are built, so later GetGlyph
        // calls must not move earlier glyphs.
        it.glyph = &font.GetGlyph(tab ? U' ' : it.sc.codepoint, PixelSize(it.sc.size, ppu), it.sc.bold);
        // At 2 pixels per unit an advance of 18 pixels is 9 units. A tab is as wide as four
        // spaces.
        it.advance = it.glyph->advance / ppu * (tab ? 4.0f : 1.0f);
    }

    // Line breaking.
    const float maxWidth =
        (s.wrap && s.extents.x > 0.0f) ? s.extents.x : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // 0 = no break opportunity on this line yet
    float width = 0.0f;
    auto pushLine = [&](std::size_t end) { lines.push_back(Line{lineStart, end}); };
    // Greedy breaking: with a limit of 50 and advances of 10, "abc def" overflows at 'e'. The
    // break after the space ends the first line at index 4, and 'd' is carried over with width 10.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const char32_t cp = items[i].sc.codepoint;
        if (items[i].newline) {
            pushLine(i);
            lineStart = i + 1;
            lastBreak = 0;
            width = 0.0f;
            continue;
        }
        if (IsCjk(cp) && i > lineStart) lastBreak = i;
        // Spaces may hang over the limit, as they are not measured at a line's end. The i >
        // lineStart test gives each wrapped line at least one item, even when a single glyph is
        // wider than the limit.
        if (width + items[i].advance > maxWidth + 1e-3f && i > lineStart && !IsSpace(cp)) {
            // Without a break opportunity the word itself is split before the current item.
            const std::size_t breakAt = lastBreak > lineStart ? lastBreak : i;
            pushLine(breakAt);
            lineStart = breakAt;
            lastBreak = 0;
            width = 0.0f;
            for (std::size_t k = lineStart; k < i; ++k)
                width += items[k].advance;
        }
        width += items[i].advance;
        if (IsSpace(cp) || IsCjk(cp)) lastBreak = i + 1;
    }
    // The last line is always added, even when empty, so "a\n" has two lines.
    pushLine(items.size());

    // Line metrics from the largest size on each line.
    for (Line& line : lines) {
        float size = 0.0f;
        for (std::size_t i = line.start; i < line.end; ++i)
            if (!items[i].newline) size = std::max(size, items[i].sc.size);
        // An empty line has no characters to measure and takes its height from the base font size.
        if (size <= 0.0f) size = s.fontSize;
        const FontMetrics m = font.Metrics(PixelSize(size, ppu));
        line.ascender = m.ascender / ppu;
        line.lineHeight = m.lineHeight / ppu;
        line.nominal = size;
        line.width = LineWidth(items, line.start, line.end);
        // Width and height cover all lines, including those that truncation hides later.
        out.width = std::max(out.width, line.width);
        out.height += line.lineHeight * s.lineSpacing;
    }
    out.lineCount = static_cast<int>(lines.size());

    // Truncation: a line shows when its nominal size still fits under the lines above it.
    std::size_t visible = lines.size();
    float blockHeight = out.height;
    if (s.truncate && s.extents.y > 0.0f) {
        float used = 0.0f;
        visible = 0;
        for (const Line& line : lines) {
            // With height 50, nominal size 14 and line height 20, lines need 14, 34 and 54, so two
            // show and the block is 40 high.
            if (used + std::min(line.nominal, line.lineHeight) > s.extents.y + 1e-2f) break;
            used += line.lineHeight * s.lineSpacing;
            ++visible;
        }
        blockHeight = std::min(used, out.height);
    }
    out.visibleLines = static_cast<int>(visible);

    // The rect is placed so that the pivot falls on the local origin: extents of 100 x 40 with
    // pivot 0.5 start at (-50, -20).
    const Rect rect(-s.pivot * s.extents, s.extents);
    // Fraction 0 puts the block at the top and 1 at the bottom. When the text is taller than the
    // box the difference is negative, and 0.5 lets it stick out equally at both ends.
    float boxTop = rect.yMax() - (s.extents.y - blockHeight) * VerticalFractionFromTop(s.alignment);
    for (std::size_t li = 0; li < visible; ++li) {
        const Line& line = lines[li];
        const float baseline = boxTop - line.ascender;
        float pen = rect.x + (s.extents.x - line.width) * HorizontalFraction(s.alignment);
        for (std::size_t i = line.start; i < line.end; ++i) {
            const Item& it = items[i];
            if (it.newline || !it.glyph) continue;
            const GlyphInfo& g = *it.glyph;
            // Glyphs without a picture, such as a space, add no quad but still move the pen and
            // can carry bars.
            if (g.page && g.width > 0.0f) {
                const float x0 = pen + g.bearingX / ppu, top = baseline + g.bearingY / ppu;
                const float x1 = x0 + g.width / ppu, bottom = top - g.height / ppu;
                // The shift grows with distance from the baseline: 10 units above moves right by
                // 2, 3 below moves left by 0.6, and the baseline stays put.
                const float slantTop = it.sc.italic ? (top - baseline) * kItalicSlant : 0.0f;
                const float slantBottom = it.sc.italic ? (bottom - baseline) * kItalicSlant : 0.0f;
                TextQuad q;
                q.corners[0] = {x0 + slantBottom, bottom};
                q.corners[1] = {x0 + slantTop, top};
                q.corners[2] = {x1 + slantTop, top};
                q.corners[3] = {x1 + slantBottom, bottom};
                q.uvTopLeft = g.uvTopLeft;
                q.uvBottomRight = g.uvBottomRight;
                q.color = Color32(it.sc.color);
                q.page = g.page;
                out.quads.push_back(std::move(q));
            }
            if (!IsSpace(it.sc.codepoint)) ++out.characterCount;
            // Bars are at least one pixel thick: size 14 gives 0.98 units, which becomes 1 at one
            // pixel per unit.
            const float thickness = std::max(1.0f / ppu, it.sc.size * 0.07f);
            // Each character draws its own piece from pen to pen + advance, so neighbouring pieces
            // meet and the line runs on through spaces.
            if (it.sc.strike)
                AddBar(out, font, pen, pen + it.advance, baseline + it.sc.size * 0.3f, thickness,
                       it.sc.color);
            if (it.sc.underline)
                AddBar(out, font, pen, pen + it.advance, baseline - it.sc.size * 0.12f, thickness,
                       it.sc.color);
            pen += it.advance;
        }
        // Lines advance by the same spaced height that was summed into the block height, so the
        // alignment above stays exact.
        boxTop -= line.lineHeight * s.lineSpacing;
    }
    return out;
}

}  // namespace engine::ui::detail
