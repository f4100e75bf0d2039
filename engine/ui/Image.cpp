/*
 * Turns a sprite and its display settings into mesh vertices, preferred sizes and an optional
 * per-pixel hit test. Setters mark the graphic dirty, and OnPopulateMesh builds the geometry from
 * the current state, leaving the vertex work to the detail helpers. PixelsPerUnit is the shared
 * conversion from texels to UI units, used for native size, preferred size and sliced borders
 * alike.
 */
#include "engine/ui/Image.h"

#include "engine/data/Archive.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/ImageMesh.h"

namespace engine::ui {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Compares pointers, so editing the current sprite in place and setting it again marks nothing
    // dirty.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    // The sprite also decides the texture and the preferred size, so more than the vertices is
    // marked.
    SetAllDirty();
}

void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetAllDirty();
}

void Image::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    // Origin numbers mean different edges per method: 1 is Right, Top or Origin360Right. The old
    // value is dropped, so callers must set the method before the origin.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so passing 1.5 to an already full image changes nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool v) {
    if (v == fillClockwise_) return;
    fillClockwise_ = v;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool v) {
    if (v == fillCenter_) return;
    fillCenter_ = v;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool v) {
    if (v == preserveAspect_) return;
    preserveAspect_ = v;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float v) {
    // The lower limit keeps the result of PixelsPerUnit, which is used as a divisor, away from
    // zero. There is no equality check, so each call marks everything dirty.
    pixelsPerUnitMultiplier_ = std::max(0.01f, v);
    SetAllDirty();
}

// A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 texels cover 32 UI
// units. A missing sprite or canvas counts as 100.
float Image::PixelsPerUnit() const {
    float spritePpu = sprite_ ? sprite_->pixelsPerUnit : 100.0f;
    float reference = 100.0f;
    if (Canvas* c = GetCanvas()) reference = c->ReferencePixelsPerUnit();
    return spritePpu / reference * pixelsPerUnitMultiplier_;
}

bool Image::HasBorder() const {
    return sprite_ && sprite_->border != Vector4(0.0f);
}

std::shared_ptr<Texture2D> Image::MainTexture() const {
    // Falling back to the white texture lets an image without a sprite show as plain colour.
    return sprite_ && sprite_->texture ? sprite_->texture : Texture2D::White();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform* rt = GetRectTransform();
    const float ppu = PixelsPerUnit();
    // Joining the anchors makes the size delta the full size, not an offset from the parent's
    // size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(detail::SpriteSize(sprite_.get()) / ppu);
    SetAllDirty();
}

float Image::PreferredWidth() const {
    if (!sprite_) return 0.0f;
    // A sliced image prefers only its two side borders, as the middle can stretch: borders of 10
    // and 10 at 2 texels per unit give 10. Left and right are x and z; the height uses y and w.
    if (type_ == Type::Sliced) return (sprite_->border.x + sprite_->border.z) / PixelsPerUnit();
    return detail::SpriteSize(sprite_.get()).x / PixelsPerUnit();
}

float Image::PreferredHeight() const {
    if (!sprite_) return 0.0f;
    if (type_ == Type::Sliced) return (sprite_->border.y + sprite_->border.w) / PixelsPerUnit();
    return detail::SpriteSize(sprite_.get()).y / PixelsPerUnit();
}

bool Image::IsRaycastLocationValid(Vector2 local) const {
    if (alphaHitThreshold_ <= 0.0f || !sprite_ || !sprite_->texture) return true;
    Rect r = GetRectTransform()->GetRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    const Vector2 uv = detail::SpriteUV(sprite_.get(), (local.x - r.x) / r.width, (local.y - r.y) / r.height);
    const Texture2D& t = *sprite_->texture;
    // A uv of exactly 1 would land one past the last texel, so the index is clamped.
    const int x = std::clamp(static_cast<int>(uv.x * t.Width()), 0, t.Width() - 1);
    const int y = std::clamp(static_cast<int>(uv.y * t.Height()), 0, t.Height() - 1);
    // Alpha is scaled from 0..255 to 0..1: a threshold of 0.5 accepts 128 but rejects 127.
    return t.GetPixel(x, y).a / 255.0f >= alphaHitThreshold_;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetRectTransform()->GetRect();
    const Color32 color(GetColor());
    const Sprite* s = sprite_.get();
    const Vector2 ssize = detail::SpriteSize(s);
    // The height test prevents a division by zero in the aspect ratio. Filled images are fitted as
    // well; sliced ones never are.
    const bool fit = preserveAspect_ && s && ssize.y > 0.0f && type_ != Type::Sliced;
    if (fit) r = detail::FitAspect(r, ssize.x / ssize.y, GetRectTransform()->Pivot());
    switch (type_) {
        case Type::Simple:
            detail::AddSimple(vh, r, s, color);
            break;
        case Type::Sliced:
            // HasBorder also guarantees a sprite, which makes reading its border valid; without
            // borders the image is drawn as Simple. Dividing by PixelsPerUnit turns the borders
            // into UI units.
            if (HasBorder())
                detail::AddSliced(vh, r, s, s->border / PixelsPerUnit(), fillCenter_, color);
            else
                detail::AddSimple(vh, r, s, color);
            break;
        case Type::Filled:
            if (fillMethod_ == FillMethod::Radial360)
                detail::AddFilledRadial(vh, r, s, fillOrigin_, fillClockwise_, fillAmount_, color);
            else
                detail::AddFilledLinear(vh, r, s, fillMethod_ == FillMethod::Horizontal ? 0 : 1, fillOrigin_,
                                        fillAmount_, color);
            break;
    }
}

}  // namespace engine::ui

namespace engine::ui {

void Image::Serialize(Archive& ar) {
    Graphic::Serialize(ar);
    ar.Field("_sprite", sprite_, std::shared_ptr<Sprite>());
    ar.Field("_type", type_, Type::Simple);
    ar.Field("_fillMethod", fillMethod_, FillMethod::Radial360);
    ar.Field("_fillAmount", fillAmount_, 1.0f);
    ar.Field("_fillOrigin", fillOrigin_, 0);
    ar.Field("_fillClockwise", fillClockwise_, true);
    ar.Field("_fillCenter", fillCenter_, true);
    ar.Field("_preserveAspect", preserveAspect_, false);
    ar.Field("_pixelsPerUnitMultiplier", pixelsPerUnitMultiplier_, 1.0f);
    ar.Field("_alphaHitTestMinimumThreshold", alphaHitThreshold_, 0.0f);
    // Fields are read straight into the members, so the range kept by SetFillAmount is restored
    // here. SetFillMethod is bypassed too, which lets the stored origin survive loading.
    if (ar.IsReading()) fillAmount_ = std::clamp(fillAmount_, 0.0f, 1.0f);
}

}  // namespace engine::ui
