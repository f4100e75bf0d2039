/*
 * Finds room for glyph bitmaps on texture pages and writes them there as alpha. Add tries the open
 * pages in order through Place and calls NewPage when none has room. pages_ and state_ run in
 * parallel, so one index names both a texture and its shelves.
 */
#include "engine/ui/detail/GlyphAtlas.h"

#include <cstring>
#include <string>

namespace engine::ui::detail {
namespace {
constexpr int kPadding = 1;  // empty texels between glyphs, so filtering never bleeds
constexpr int kWhiteSize = 4;
}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) {
    NewPage();
}

void GlyphAtlas::NewPage() {
    // Empty texels are white with zero alpha, so filtering at a glyph's edge blends alpha without
    // darkening the colour.
    auto page = std::make_shared<Texture2D>(pageSize_, pageSize_, glm::u8vec4(255, 255, 255, 0));
    page->SetName("glyphs " + std::to_string(pages_.size()));
    page->SetWrap(TextureWrapMode::Clamp);
    PageState st;
    if (pages_.empty()) {
        for (int y = 0; y < kWhiteSize; ++y)
            for (int x = 0; x < kWhiteSize; ++x)
                page->SetPixel(x, y, glm::u8vec4(255, 255, 255, 255));
        // The white block gets a shelf of its own, whose free space starts right of the block, so
        // no glyph overwrites it.
        st.shelves.push_back(Shelf{0, kWhiteSize + kPadding, kWhiteSize + kPadding});
        st.nextY = kWhiteSize + kPadding;
    }
    pages_.push_back(std::move(page));
    state_.push_back(std::move(st));
}

Vector2 GlyphAtlas::WhiteUV() const {
    // The centre of the block, 2 texels in, keeps filtered samples inside opaque white.
    const float c = kWhiteSize * 0.5f / pageSize_;
    return {c, c};
}

bool GlyphAtlas::Place(PageState& page, int w, int h, int& x, int& y) {
    // First fit: a shelf of height 20 takes heights 10 to 20. Otherwise a new shelf opens at
    // nextY, exactly as high as this glyph.
    for (Shelf& s : page.shelves) {
        // A shelf takes glyphs up to its height, and not much shorter (keeps waste down).
        if (h <= s.height && h * 2 >= s.height && s.x + w <= pageSize_) {
            x = s.x;
            y = s.y;
            s.x += w;
            return true;
        }
    }
    if (page.nextY + h > pageSize_ || w > pageSize_) return false;
    page.shelves.push_back(Shelf{page.nextY, h, w});
    x = 0;
    y = page.nextY;
    page.nextY += h;
    return true;
}

AtlasSlot GlyphAtlas::Add(int width, int height, const std::uint8_t* coverage) {
    const int w = width + kPadding, h = height + kPadding;
    if (w > pageSize_ || h > pageSize_) return {};
    AtlasSlot slot;
    for (std::size_t p = 0; p < state_.size() && slot.page < 0; ++p)
        if (Place(state_[p], w, h, slot.x, slot.y)) slot.page = static_cast<int>(p);
    if (slot.page < 0) {
        NewPage();
        // A page opened here starts empty, and the size check above has made sure that the glyph
        // fits on it.
        if (!Place(state_.back(), w, h, slot.x, slot.y)) return {};
        slot.page = static_cast<int>(pages_.size()) - 1;
    }
    Texture2D& tex = *pages_[slot.page];
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* src = coverage + static_cast<std::size_t>(row) * width;
        const int y = slot.y + height - 1 - row;  // the bitmap's top row is the highest
        for (int x = 0; x < width; ++x)
            if (src[x]) tex.SetPixel(slot.x + x, y, glm::u8vec4(255, 255, 255, src[x]));
    }
    tex.Apply();
    return slot;
}

}  // namespace engine::ui::detail
