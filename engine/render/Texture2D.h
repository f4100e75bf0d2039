#pragma once
// 2D textures (RGBA8 pixels on the CPU, uploaded by the renderer when first drawn or after
// Apply) and sprites (a rectangle of a texture with a pivot), loaded from PNG files.
#include "engine/base/Rect.h"
#include "engine/data/EnumNames.h"
#include "engine/render/Image.h"

#include "engine/base/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace render::detail {
struct GpuResource;
}

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

inline std::span<const EnumName<FilterMode>> EnumNames(FilterMode) {
    static constexpr EnumName<FilterMode> names[] = {{FilterMode::Point, "Point"},
                                                     {FilterMode::Bilinear, "Bilinear"},
                                                     {FilterMode::Trilinear, "Trilinear"}};
    return names;
}
inline std::span<const EnumName<TextureWrapMode>> EnumNames(TextureWrapMode) {
    static constexpr EnumName<TextureWrapMode> names[] = {{TextureWrapMode::Repeat, "Repeat"},
                                                          {TextureWrapMode::Clamp, "Clamp"}};
    return names;
}

class Texture2D {
public:
    static constexpr std::string_view AssetTypeName = "Texture2D";

    Texture2D(int width, int height, glm::u8vec4 fill = {255, 255, 255, 255});
    explicit Texture2D(Image image, std::string name = {});

    // A missing or unreadable file logs and gives a 1x1 white texture, so drawing goes on.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);
    // One shared 1x1 white texture (the texture of untextured materials).
    static const std::shared_ptr<Texture2D>& White();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Width() const { return renderTarget_ ? targetWidth_ : image_.Width(); }
    int Height() const { return renderTarget_ ? targetHeight_ : image_.Height(); }
    // A texture that cameras draw into (RenderTexture): its pixels live on the GPU only.
    bool IsRenderTexture() const { return renderTarget_; }
    // Pixel access; edits show after Apply().
    glm::u8vec4 GetPixel(int x, int y) const { return image_.Pixel(x, y); }
    void SetPixel(int x, int y, glm::u8vec4 c) { image_.SetPixel(x, y, c); }
    void SetPixels(Image image) { image_ = std::move(image); }
    const Image& Pixels() const { return image_; }
    void Apply() { ++version_; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode f) {
        filter_ = f;
        ++version_;
    }
    TextureWrapMode Wrap() const { return wrap_; }
    void SetWrap(TextureWrapMode w) {
        wrap_ = w;
        ++version_;
    }

    uint64_t Version() const { return version_; }
    std::shared_ptr<render::detail::GpuResource>& GpuSlot() const { return gpu_; }

protected:
    struct RenderTargetTag {};
    Texture2D(RenderTargetTag, int width, int height)
        : renderTarget_(true), targetWidth_(width), targetHeight_(height) {}
    bool renderTarget_ = false;
    int targetWidth_ = 0;
    int targetHeight_ = 0;

private:
    Image image_;
    std::string name_;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Repeat;
    uint64_t version_ = 1;
    mutable std::shared_ptr<render::detail::GpuResource> gpu_;
};

// A rectangle of a texture, in pixels from the texture's bottom-left, with a pivot (0..1 of the
// rectangle) and a scale of pixels per world unit.
struct Sprite {
    static constexpr std::string_view AssetTypeName = "Sprite";

    std::shared_ptr<Texture2D> texture;
    Rect rect;  // pixels from the texture's bottom-left
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border{0.0f};  // left, bottom, right, top in pixels (nine-slice)
    std::string name;

    // The whole texture when `rect` is left empty.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = Rect(),
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    static std::shared_ptr<Sprite> LoadFromFile(const std::string& path);
    // The rectangle in texture coordinates (0..1): u0, v0, u1, v1.
    Vector4 UVRect() const;
};

}  // namespace engine
