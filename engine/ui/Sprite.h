#pragma once
// Sprite: a rectangle of a texture with a pivot, a pixels-per-unit density and nine-slice
// borders. The rectangle is in texel coordinates from the texture's top-left corner; borders
// are in texels as (left, bottom, right, top).
#include <memory>
#include <string>

#include "engine/ui/Texture.h"
#include "engine/ui/UITypes.h"

namespace engine::ui {

class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = Vector2(0.5f),
                                          float pixelsPerUnit = 100.0f, Vector4 border = Vector4(0.0f),
                                          std::string name = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {});

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    Rect GetRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 Border() const { return border_; }
    const std::string& Name() const { return name_; }
    float Width() const { return rect_.width; }
    float Height() const { return rect_.height; }

    // Texture coordinate of a point of the sprite given as fractions from its bottom-left.
    Vector2 UV(float fx, float fy) const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_{0.0f};
    std::string name_;
};

}  // namespace engine::ui
