/*
 * Holds RGBA images with 8 bits per channel and reads and writes them through stb. Rows are stored
 * bottom first while stb works top first, so loading and saving both reverse the row order.
 * Failures are logged and reported as an empty image or false. The stb implementations are
 * compiled here, so defining those macros in another source file would duplicate their symbols.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"

#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

Image::Image(int width, int height, glm::u8vec4 fill)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
    // Widening to size_t before multiplying keeps large sizes from overflowing int.
    data_.resize(static_cast<size_t>(width_) * height_ * 4);
    for (size_t i = 0; i < data_.size(); i += 4)
        std::memcpy(&data_[i], &fill, 4);
}

// Outside the image this reads as transparent black, while SetPixel ignores the write. Inside,
// pixel (1, 2) of a 4-wide image starts at byte (2 * 4 + 1) * 4 = 36.
glm::u8vec4 Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    return {data_[i], data_[i + 1], data_[i + 2], data_[i + 3]};
}

void Image::SetPixel(int x, int y, glm::u8vec4 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    std::memcpy(&data_[i], &c, 4);
}

namespace {
// stb gives the top row first; images here keep the bottom row first.
Image FromStb(unsigned char* pixels, int w, int h) {
    Image img(w, h);
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(&img.Data()[(h - 1 - y) * row], pixels + y * row, row);
    stbi_image_free(pixels);
    return img;
}
}  // namespace

Image Image::LoadFile(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb expand every file to RGBA, whatever channel count it reports in `n`.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!pixels) {
        Log::Errorf("Image: cannot read '{}': {}", path, stbi_failure_reason());
        return {};
    }
    return FromStb(pixels, w, h);
}

// `what` only names the data in the error message.
Image Image::LoadMemory(const uint8_t* bytes, size_t size, const std::string& what) {
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
    if (!pixels) {
        Log::Errorf("Image: cannot decode {}: {}", what, stbi_failure_reason());
        return {};
    }
    return FromStb(pixels, w, h);
}

bool Image::WritePng(const std::string& path) const {
    if (Empty()) {
        Log::Errorf("Image: nothing to write to '{}'", path);
        return false;
    }
    const size_t row = static_cast<size_t>(width_) * 4;
    // The rows are reversed in a copy, leaving the image itself unchanged.
    std::vector<uint8_t> flipped(data_.size());
    for (int y = 0; y < height_; ++y)
        std::memcpy(&flipped[(height_ - 1 - y) * row], &data_[y * row], row);
    if (!stbi_write_png(path.c_str(), width_, height_, 4, flipped.data(), static_cast<int>(row))) {
        Log::Errorf("Image: cannot write '{}'", path);
        return false;
    }
    return true;
}

}  // namespace engine
