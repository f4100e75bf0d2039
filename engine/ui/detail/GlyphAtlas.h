#pragma once
// Packs glyph bitmaps into pages by shelves (rows of glyphs of similar height). Pages are white
// RGBA textures whose alpha is the glyph coverage; positions count from the bottom-left, as
// texture coordinates do. A new page opens when one is full. Page 0 keeps a small opaque block
// for lines and boxes drawn with text.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine::ui::detail {

struct AtlasSlot {
    int page = -1;
    int x = 0;
    int y = 0;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 1024);

    // Copies a width x height coverage bitmap (rows top to bottom) in; page -1 when it can
    // never fit. The slot is the bitmap's bottom-left corner.
    AtlasSlot Add(int width, int height, const std::uint8_t* coverage);
    const std::vector<std::shared_ptr<Texture2D>>& Pages() const { return pages_; }
    int PageSize() const { return pageSize_; }
    Vector2 WhiteUV() const;

private:
    struct Shelf {
        int y, height, x;
    };
    struct PageState {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    void NewPage();
    bool Place(PageState& page, int w, int h, int& x, int& y);

    int pageSize_;
    std::vector<std::shared_ptr<Texture2D>> pages_;
    std::vector<PageState> state_;
};

}  // namespace engine::ui::detail
