/*
 * Holds texels in one tightly packed byte array, made blank, filled with a colour or decoded from
 * an image file. SetPixel and GetPixel share one index formula but treat coordinates outside the
 * texture differently. Writing texels leaves the version alone, so a writer calls MarkChanged
 * after its last write to have the renderer upload again.
 */
#include "engine/ui/Texture.h"

// Private copy of the decoder (static functions), so other modules may embed their own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/base/Log.h"

namespace engine::ui {
namespace {
std::uint32_t NextTextureId() {
    static std::atomic<std::uint32_t> counter{0};
    // Pre-increment makes the first id 1, and the atomic counter keeps ids distinct when textures
    // are created on several threads.
    return ++counter;
}
}  // namespace

// Sizes below 1 become 1, so there is at least one texel and the clamps in GetPixel have a valid
// range. The texels start as zero bytes.
Texture::Texture(int width, int height, TextureFormat format, std::string name)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format), name_(std::move(name)),
      id_(NextTextureId()) {
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * BytesPerPixel(), 0);
}

std::shared_ptr<Texture> Texture::CreateSolid(int width, int height, Color color, std::string name) {
    auto t = std::make_shared<Texture>(width, height, TextureFormat::RGBA32, std::move(name));
    Color32 c(color);
    auto& p = t->pixels_;
    for (std::size_t i = 0; i < p.size(); i += 4) {
        p[i] = c.r;
        p[i + 1] = c.g;
        p[i + 2] = c.b;
        p[i + 3] = c.a;
    }
    return t;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // The last argument asks for four channels whatever the file holds, which matches RGBA32 and
    // makes the copy below exactly w * h * 4 bytes.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        Log::Errorf("Texture: cannot read '{}' ({}); drawing white instead", path, stbi_failure_reason());
        return nullptr;
    }
    auto t = std::make_shared<Texture>(w, h, TextureFormat::RGBA32, path);
    std::memcpy(t->pixels_.data(), data, t->pixels_.size());
    stbi_image_free(data);
    return t;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = CreateSolid(1, 1, Color::White(), "white");
    return white;
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Row first, then column, then bytes: in an RGBA32 texture 4 wide, texel (1, 2) starts at (2 *
    // 4 + 1) * 4 = 36.
    std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel();
    if (format_ == TextureFormat::Alpha8) {
        // Only the alpha of the colour is kept; red, green and blue have no place in this format.
        pixels_[i] = Color32::ToByte(c.a);
        return;
    }
    Color32 c32(c);
    pixels_[i] = c32.r;
    pixels_[i + 1] = c32.g;
    pixels_[i + 2] = c32.b;
    pixels_[i + 3] = c32.a;
}

// Coordinates outside the texture read the nearest edge texel, whereas SetPixel ignores them.
Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel();
    if (format_ == TextureFormat::Alpha8) return Color(1, 1, 1, pixels_[i] / 255.0f);
    return Color32(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]).ToColor();
}

}  // namespace engine::ui
