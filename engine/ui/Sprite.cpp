/*
 * Builds sprites with usable fallbacks and converts points of a sprite to texture coordinates. The
 * short Create delegates to the full one, so both share its checks.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/Log.h"

namespace engine::ui {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border, std::string name) {
    if (!texture) {
        Log::Error("Sprite::Create: no texture; using the white texture");
        texture = Texture::White();
        // The caller's rectangle described another texture, so it is replaced too.
        rect = Rect(0, 0, 1, 1);
    }
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    // Zero, negative and NaN densities fall back to 100.
    s->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    s->border_ = border;
    s->name_ = std::move(name);
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
    Rect r = texture ? Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                     : Rect(0, 0, 1, 1);
    return Create(std::move(texture), r, Vector2(0.5f), 100.0f, Vector4(0.0f), std::move(name));
}

Vector2 Sprite::UV(float fx, float fy) const {
    const float tw = static_cast<float>(texture_->Width()), th = static_cast<float>(texture_->Height());
    // Flips fy, as the rectangle counts from the top: with y 32 and height 64 in a 256 high
    // texture, fy 1 gives 0.125 and fy 0 gives 0.375.
    return {(rect_.x + fx * rect_.width) / tw, (rect_.y + (1.0f - fy) * rect_.height) / th};
}

}  // namespace engine::ui
