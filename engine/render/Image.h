#pragma once
// An RGBA8 picture in memory, rows stored bottom row first (the way GL reads them back), with
// PNG reading and writing. Used for textures and screenshots.
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, glm::u8vec4 fill = {0, 0, 0, 255});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    // x from the left, y from the bottom.
    glm::u8vec4 Pixel(int x, int y) const;
    void SetPixel(int x, int y, glm::u8vec4 c);
    std::vector<uint8_t>& Data() { return data_; }
    const std::vector<uint8_t>& Data() const { return data_; }

    // Reads a PNG (or any format stb_image knows). On failure logs and returns an empty image.
    static Image LoadFile(const std::string& path);
    static Image LoadMemory(const uint8_t* bytes, size_t size, const std::string& what = "memory");
    // Writes a PNG with the top row first as viewers expect. Logs and returns false on failure.
    bool WritePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> data_;
};

}  // namespace engine
