/*
 * Fits a rectangle to its sprite's aspect by scaling the sprite's size with one factor. Create and
 * outside resizes both lead to Refresh, which takes the driving side from the virtual DefaultSize.
 * The applied size and a flag are remembered so that the resize notification does not start the
 * work again.
 */
#include "game/core/components/ImageScaler.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"

namespace Quorvin {

engine::Vector2 ImageScaler::DefaultSize() const {
    const engine::ui::RectTransform* rect = _rectTransform.Get();
    if (!rect) return engine::Vector2(0.0f);
    const engine::Rect r = rect->GetRect();
    return engine::Vector2(r.width, r.height);
}

engine::Vector2 ScreenSizeImageScaler::DefaultSize() const {
    return engine::Vector2(static_cast<float>(engine::Screen::Width()),
                           static_cast<float>(engine::Screen::Height()));
}

void ImageScaler::Create() {
    const engine::ui::Image* image = _image.Get();
    if (image && image->GetSprite()) Refresh();
}

void ImageScaler::Refresh() {
    const engine::ui::Image* image = _image.Get();
    engine::ui::RectTransform* rect = _rectTransform.Get();
    if (!image || !rect || !image->GetSprite()) return;
    const engine::Rect sprite = image->GetSprite()->rect;
    // Keeps the division below from dividing by zero.
    if (sprite.width <= 0.0f || sprite.height <= 0.0f) return;
    const engine::Vector2 size = DefaultSize();
    // With Width, a default size of 200 x 50 and a sprite of 100 x 80 give factor 2 and a result
    // of 200 x 160; Height would give 0.625 and 62.5 x 50.
    const float factor = _scaleType == ScaleType::Width ? size.x / sprite.width : size.y / sprite.height;
    _appliedSize = engine::Vector2(factor * sprite.width, factor * sprite.height);
    _refreshing = true;
    rect->SetSizeDelta(_appliedSize);
    _refreshing = false;
    engine::Log::Debug(engine::Format("{0}", engine::Format("({0}, {1})", size.x, size.y)));
    engine::Log::Debug(engine::Format("{0} {1} {2}", factor,
                                      engine::Format("(x:{0}, y:{1}, width:{2}, height:{3})", sprite.x,
                                                     sprite.y, sprite.width, sprite.height),
                                      engine::Format("({0}, {1})", size.x, size.y)));
}

void ImageScaler::OnRectTransformDimensionsChange() {
    // Its own resize gives the same size again: no second refresh.
    if (_refreshing) return;
    const engine::ui::RectTransform* rect = _rectTransform.Get();
    // Covers a notification that comes after the flag is cleared, when the size is still the one
    // applied.
    if (!rect || rect->SizeDelta() == _appliedSize) return;
    Refresh();
}

void ImageScaler::Serialize(engine::Archive& ar) {
    ar.Field("_image", _image);
    ar.Field("_scaleType", _scaleType, ScaleType::Width);
    ar.Field("_rectTransform", _rectTransform);
}

}  // namespace Quorvin
