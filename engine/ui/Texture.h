#pragma once
// Texture: pixels the UI draws from, kept on the CPU. Rows run top to bottom and texture
// coordinates follow them: (0, 0) is the top-left texel, v grows downwards. The renderer
// uploads a texture the first time it is drawn and again whenever Version() changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UITypes.h"

namespace engine::ui {

enum class TextureFormat {
    RGBA32,  // 4 bytes per texel
    Alpha8,  // 1 byte per texel: coverage (glyph atlases); drawn as white with that alpha
};

class Texture {
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32, std::string name = {});

    // A texture filled with one colour.
    static std::shared_ptr<Texture> CreateSolid(int width, int height, Color color, std::string name = {});
    // Loads a PNG/JPEG file; null (and a logged error) when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // The 1 x 1 white texture untextured graphics draw with.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 1; }
    const std::string& Name() const { return name_; }
    // Unique for the process, so renderers can key their uploads by it.
    std::uint32_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // For writing; call MarkChanged when done.
    std::vector<std::uint8_t>& MutablePixels() { return pixels_; }
    void MarkChanged() { ++version_; }
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;

private:
    int width_;
    int height_;
    TextureFormat format_;
    std::string name_;
    std::uint32_t id_;
    std::uint64_t version_ = 1;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine::ui
