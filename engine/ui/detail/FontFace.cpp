/*
 * Opens font faces through FreeType and turns single glyphs into 8-bit coverage bitmaps with
 * placement metrics in pixels. Metrics and Render first select the pixel size through SetSize,
 * because FreeType keeps the size as state of the face. Render also overwrites the face's single
 * glyph slot, so its result is copied out before returning.
 */
#include "engine/ui/detail/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace engine::ui::detail {
namespace {
struct Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle) != 0) {
            Log::Error("FreeType failed to start; text will not render");
            handle = nullptr;
        }
    }
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};
// The static pointer is weak, so only the faces keep FreeType running. After a failed start no
// face holds the object, so a later Open tries again.
std::shared_ptr<Library> SharedLibrary() {
    static std::weak_ptr<Library> weak;
    std::shared_ptr<Library> lib = weak.lock();
    if (!lib) {
        lib = std::make_shared<Library>();
        weak = lib;
    }
    return lib;
}
std::uint32_t NextFaceId() {
    static std::uint32_t counter = 0;
    return ++counter;
}
// FreeType gives these values in 1/64 pixel: 96 means 1.5 pixels.
constexpr float k26_6 = 1.0f / 64.0f;
}  // namespace

struct FontFace::Impl {
    std::shared_ptr<Library> library;
    FT_Face face = nullptr;
};

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, int faceIndex) {
    auto lib = SharedLibrary();
    if (!lib->handle) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(lib->handle, path.c_str(), faceIndex, &face) != 0 || !face) return nullptr;
    std::unique_ptr<FontFace> f(new FontFace());
    f->impl_ = std::make_unique<Impl>();
    f->impl_->library = std::move(lib);
    f->impl_->face = face;
    f->id_ = NextFaceId();
    f->family_ = face->family_name ? face->family_name : path;
    return f;
}

FontFace::~FontFace() {
    // This body runs before impl_ is destroyed, so the face is released while its library is still
    // alive.
    if (impl_ && impl_->face) FT_Done_Face(impl_->face);
}

unsigned FontFace::CharIndex(char32_t codepoint) const {
    return FT_Get_Char_Index(impl_->face, static_cast<FT_ULong>(codepoint));
}

bool FontFace::SetSize(int pixelSize) {
    if (pixelSize == currentSize_) return true;
    if (FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    currentSize_ = pixelSize;
    return true;
}

FontMetrics FontFace::Metrics(int pixelSize) {
    FontMetrics m;
    if (!SetSize(pixelSize)) return m;
    const FT_Size_Metrics& sm = impl_->face->size->metrics;
    m.ascender = sm.ascender * k26_6;
    // FreeType's descender is negative below the baseline; the sign flip makes it a distance
    // downwards.
    m.descender = -sm.descender * k26_6;
    m.lineHeight = sm.height * k26_6;
    return m;
}

bool FontFace::Render(unsigned glyphIndex, int pixelSize, bool bold, GlyphBitmap& out) {
    if (!SetSize(pixelSize)) return false;
    FT_Face face = impl_->face;
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    float extraAdvance = 0.0f;
    // Strength is in 1/64 pixel: size 48 gives 128, or 2 pixels, while size 8 gives 21 and is
    // raised to 32, half a pixel. The advance grows by the same amount.
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Synthetic bold: thicken the outline by about 1/24 of the size.
        const FT_Pos strength = std::max<FT_Pos>(32, pixelSize * 64 / 24);
        FT_Outline_Embolden(&slot->outline, strength);
        extraAdvance = strength * k26_6;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = slot->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        // Rows may be padded, so they are copied one by one. With a negative pitch they are read
        // from the buffer's end: height 3 and pitch -8 start at byte 16.
        const unsigned char* row =
            bm.buffer + (bm.pitch >= 0 ? y * bm.pitch : (out.height - 1 - y) * -bm.pitch);
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(y) * out.width, row, out.width);
    }
    out.bearingX = static_cast<float>(slot->bitmap_left);
    out.bearingY = static_cast<float>(slot->bitmap_top);
    out.advance = slot->advance.x * k26_6 + extraAdvance;
    return true;
}

}  // namespace engine::ui::detail
