#pragma once
// Font: a FreeType face, optionally followed by fallback fonts for characters it lacks (the
// default font is DejaVu Sans for Latin and Cyrillic with WenQuanYi Micro Hei behind it for
// CJK). Glyphs are rasterised on first use at the pixel size asked for and packed into the
// font's atlas pages (white textures with the coverage in alpha), which the renderer uploads
// when they change. The font
// files are copied from the system's font packages into the build's assets/fonts folder.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine::ui {

namespace detail {
class FontFace;
class GlyphAtlas;
}  // namespace detail

struct GlyphInfo {
    std::shared_ptr<Texture2D> page;  // null for glyphs without pixels (space)
    // Texture coordinates (v up) of the glyph's top-left and bottom-right corners.
    Vector2 uvTopLeft{0.0f};
    Vector2 uvBottomRight{0.0f};
    // In pixels at the rasterised size.
    float width = 0.0f;
    float height = 0.0f;
    float bearingX = 0.0f;  // left edge from the pen position
    float bearingY = 0.0f;  // top edge above the baseline
    float advance = 0.0f;
    bool found = false;  // false: no face has the character (drawn as nothing)
};

struct FontMetrics {
    float ascender = 0.0f;   // pixels above the baseline
    float descender = 0.0f;  // pixels below the baseline (positive)
    float lineHeight = 0.0f;
};

class Font {
public:
    static constexpr std::string_view AssetTypeName = "Font";

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null, with a logged error, when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::string& path, int faceIndex = 0);
    // The default UI font (shared). Never null; without font files it draws nothing.
    static std::shared_ptr<Font> Default();
    // Path of a font file in the build's assets folder.
    static std::string AssetPath(const std::string& fileName);

    void AddFallback(std::shared_ptr<Font> fallback);
    const std::string& Name() const { return name_; }
    bool IsValid() const { return face_ != nullptr; }

    // Whether this font or a fallback has a glyph for the character.
    bool HasCharacter(char32_t codepoint) const;
    // The glyph at a pixel size, rasterised into the atlas on first use.
    const GlyphInfo& GetGlyph(char32_t codepoint, int pixelSize, bool bold);
    // Whether the character has been rasterised (at `pixelSize`, or any size for -1).
    bool IsInAtlas(char32_t codepoint, int pixelSize = -1) const;
    FontMetrics Metrics(int pixelSize) const;

    const std::vector<std::shared_ptr<Texture2D>>& AtlasPages() const;
    // Texture2D coordinate of an always-white texel of page 0 (lines such as strike-through).
    Vector2 WhiteUV() const;
    const std::shared_ptr<Texture2D>& FirstPage();

private:
    Font();
    detail::FontFace* FaceFor(char32_t codepoint, unsigned& glyphIndex) const;

    std::string name_;
    std::unique_ptr<detail::FontFace> face_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
    std::unique_ptr<detail::GlyphAtlas> atlas_;
    std::unordered_map<std::uint64_t, GlyphInfo> glyphs_;
    std::unordered_map<std::uint64_t, bool> rasterised_;  // (codepoint, size) seen
};

}  // namespace engine::ui
