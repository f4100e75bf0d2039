#pragma once
// One FreeType face. The library handle is shared by all faces and lives as long as any face.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"

namespace engine::ui::detail {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // width * height bytes, rows top to bottom
    float bearingX = 0.0f;
    float bearingY = 0.0f;
    float advance = 0.0f;
};

class FontFace {
public:
    // Null when FreeType cannot open the file.
    static std::unique_ptr<FontFace> Open(const std::string& path, int faceIndex);
    ~FontFace();

    unsigned CharIndex(char32_t codepoint) const;
    bool Render(unsigned glyphIndex, int pixelSize, bool bold, GlyphBitmap& out);
    FontMetrics Metrics(int pixelSize);
    std::uint32_t Id() const { return id_; }
    const std::string& FamilyName() const { return family_; }

private:
    FontFace() = default;
    bool SetSize(int pixelSize);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::uint32_t id_ = 0;
    std::string family_;
    int currentSize_ = -1;
};

}  // namespace engine::ui::detail
