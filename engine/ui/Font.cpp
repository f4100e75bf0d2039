/*
 * Finds, rasterises and caches glyphs for text drawing. GetGlyph looks for a face through this
 * font and then its fallbacks, renders the character, packs the pixels into this font's own atlas
 * and remembers the result under character, size and boldness. Glyphs borrowed from a fallback
 * therefore share the atlas pages of the font that was asked. A font without a face is still
 * usable and relies on its fallbacks or on estimated metrics.
 */
#include "engine/ui/Font.h"

#include <algorithm>

#include "engine/assets/AssetPaths.h"
#include "engine/base/Log.h"
#include "engine/ui/detail/FontFace.h"
#include "engine/ui/detail/GlyphAtlas.h"

namespace engine::ui {
namespace {
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 256;

// Bit 0 holds bold, the size starts at bit 1 and the character at bit 20. 'A' (0x41) at 16 px in
// bold gives 0x4100021. Sizes are clamped to 256 beforehand, so they cannot reach the character
// bits.
std::uint64_t GlyphKey(char32_t cp, int px, bool bold) {
    return (static_cast<std::uint64_t>(cp) << 20) | (static_cast<std::uint64_t>(px) << 1) | (bold ? 1u : 0u);
}
std::uint64_t SeenKey(char32_t cp, int px) {
    return (static_cast<std::uint64_t>(cp) << 20) | static_cast<std::uint64_t>(px);
}
}  // namespace

Font::Font() : atlas_(std::make_unique<detail::GlyphAtlas>()) {}
// Defined here, where FontFace and GlyphAtlas are complete types, as the unique_ptr members need
// for deletion.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path, int faceIndex) {
    auto face = detail::FontFace::Open(path, faceIndex);
    if (!face) {
        Log::Errorf("Font: cannot open '{}' (face {}); texts using it draw nothing", path, faceIndex);
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Font> font(new Font());
    font->name_ = face->FamilyName();
    font->face_ = std::move(face);
    return font;
}

std::string Font::AssetPath(const std::string& fileName) {
    return (AssetPaths::RawFilesFolder() / "fonts" / fileName).string();
}

std::shared_ptr<Font> Font::Default() {
    // The initialiser runs once and every caller shares the result, including any fallback added
    // to it later.
    static std::shared_ptr<Font> font = [] {
        std::shared_ptr<Font> latin = Load(AssetPath("DejaVuSans.ttf"));
        std::shared_ptr<Font> cjk = Load(AssetPath("wqy-microhei.ttc"));
        if (!latin && !cjk) {
            Log::Error("Font: no UI font in the build's assets/fonts folder (rebuild after `make setup`)");
            return std::shared_ptr<Font>(new Font());
        }
        if (!latin) return cjk;
        if (cjk) latin->AddFallback(cjk);
        return latin;
    }();
    return font;
}

void Font::AddFallback(std::shared_ptr<Font> fallback) {
    // A font listed as its own fallback would make FaceFor recurse without end on a missing
    // character.
    if (fallback && fallback.get() != this) fallbacks_.push_back(std::move(fallback));
}

// Depth-first search: the own face, then each fallback with its own fallbacks, in the order added.
// Index 0 is the font's missing-glyph entry and counts as not found.
detail::FontFace* Font::FaceFor(char32_t cp, unsigned& glyphIndex) const {
    if (face_) {
        glyphIndex = face_->CharIndex(cp);
        if (glyphIndex != 0) return face_.get();
    }
    for (const auto& f : fallbacks_)
        if (detail::FontFace* face = f->FaceFor(cp, glyphIndex)) return face;
    glyphIndex = 0;
    return nullptr;
}

bool Font::HasCharacter(char32_t cp) const {
    unsigned index = 0;
    return FaceFor(cp, index) != nullptr;
}

const GlyphInfo& Font::GetGlyph(char32_t cp, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const std::uint64_t key = GlyphKey(cp, pixelSize, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    // The entry is inserted before rendering, so a failed glyph is cached as empty and not tried
    // again. References to unordered_map elements survive rehashing, so the returned reference
    // stays valid as more glyphs are added.
    GlyphInfo& info = glyphs_[key];
    unsigned index = 0;
    detail::FontFace* face = FaceFor(cp, index);
    if (!face && face_) {
        // Missing everywhere: draw the primary face's "missing glyph" box.
        face = face_.get();
        index = 0;
    }
    detail::GlyphBitmap bm;
    if (!face || !face->Render(index, pixelSize, bold, bm)) return info;
    info.found = index != 0;
    info.advance = bm.advance;
    info.bearingX = bm.bearingX;
    info.bearingY = bm.bearingY;
    info.width = static_cast<float>(bm.width);
    info.height = static_cast<float>(bm.height);
    rasterised_[SeenKey(cp, pixelSize)] = true;
    // A space ends here with its advance set and no page.
    if (bm.width == 0 || bm.height == 0) return info;
    detail::AtlasSlot slot = atlas_->Add(bm.width, bm.height, bm.coverage.data());
    if (slot.page < 0) {
        Log::Warningf("Font '{}': glyph U+{:04X} at {} px does not fit the atlas", name_,
                      static_cast<unsigned>(cp), pixelSize);
        // Zero size but a kept advance: the glyph is invisible, yet the text after it stays in
        // place.
        info.width = info.height = 0.0f;
        return info;
    }
    const float size = static_cast<float>(atlas_->PageSize());
    info.page = atlas_->Pages()[slot.page];
    // The top edge has the larger v. On a 512 page, a 10 x 20 glyph at slot (64, 128) has its top
    // at 148/512 and its bottom at 128/512.
    info.uvTopLeft = Vector2(slot.x / size, (slot.y + bm.height) / size);
    info.uvBottomRight = Vector2((slot.x + bm.width) / size, slot.y / size);
    return info;
}

bool Font::IsInAtlas(char32_t cp, int pixelSize) const {
    if (pixelSize >= 0) return rasterised_.count(SeenKey(cp, pixelSize)) > 0;
    // The size sits in the low 20 bits, so shifting it away compares characters alone, at the cost
    // of scanning the map.
    for (const auto& [key, seen] : rasterised_)
        if ((key >> 20) == cp) return true;
    return false;
}

FontMetrics Font::Metrics(int pixelSize) const {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    if (face_) return face_->Metrics(pixelSize);
    for (const auto& f : fallbacks_)
        if (f->IsValid()) return f->Metrics(pixelSize);
    // With no face to ask, the metrics are estimated from the size: 20 px gives ascender 16,
    // descender 4 and line height 23.
    FontMetrics m;
    m.ascender = pixelSize * 0.8f;
    m.descender = pixelSize * 0.2f;
    m.lineHeight = pixelSize * 1.15f;
    return m;
}

const std::vector<std::shared_ptr<Texture2D>>& Font::AtlasPages() const {
    return atlas_->Pages();
}
Vector2 Font::WhiteUV() const {
    return atlas_->WhiteUV();
}
const std::shared_ptr<Texture2D>& Font::FirstPage() {
    return atlas_->Pages().front();
}

}  // namespace engine::ui
