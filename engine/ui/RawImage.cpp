/*
 * Draws one texture as a single quad over the element's rectangle. The setters ignore unchanged
 * values and otherwise mark the vertices dirty.
 */
#include "engine/ui/RawImage.h"

#include "engine/data/Archive.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform* rt = GetRectTransform();
    // Collapsing the anchors to one point removes the parent's share of the size, so the size
    // delta set next is the whole size. A 256x128 texture with a uv rect 0.5 wide and 1 high gives
    // 128x128.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(Vector2(texture_->Width() * uvRect_.width, texture_->Height() * uvRect_.height));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetRectTransform()->GetRect();
    const Vector2 uv0(uvRect_.xMin(), uvRect_.yMin());
    const Vector2 uv1(uvRect_.xMax(), uvRect_.yMax());
    vh.AddRect(r, uv0, uv1, Color32(GetColor()));
}

}  // namespace engine::ui

namespace engine::ui {

void RawImage::Serialize(Archive& ar) {
    Graphic::Serialize(ar);
    ar.Field("_texture", texture_, std::shared_ptr<Texture2D>());
    ar.Field("_uvRect", uvRect_, Rect(0, 0, 1, 1));
}

}  // namespace engine::ui
