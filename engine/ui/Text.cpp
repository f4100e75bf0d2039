/*
 * Turns a string and its style settings into glyph quads and into the preferred sizes the layout
 * asks for. Setters store a value and mark the graphic dirty; the mesh is built later in
 * OnPopulateMesh, which keeps its layout for Layout to return. Drawing and measuring both go
 * through Settings and GenerateText, so they agree on font, style and scale. The two measured
 * sizes are cached and share one scale stamp, so each measurement has to take care of the other's
 * cache.
 */
#include "engine/ui/Text.h"

#include "engine/data/Archive.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// For changes that can alter the measured size. The caches go before SetAllDirty, so a measurement
// made in response starts from fresh values.
void Text::Changed() {
    preferredWidthValid_ = false;
    preferredHeightFor_ = -1.0f;
    SetAllDirty();
}

void Text::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Changed();
}

std::shared_ptr<Font> Text::GetFont() const {
    return font_ ? font_ : Font::Default();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    Changed();
}

void Text::SetFontSize(float size) {
    size = std::max(0.0f, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void Text::SetFontStyle(int styles) {
    if (styles == fontStyle_) return;
    fontStyle_ = styles;
    Changed();
}

void Text::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    // Alignment moves glyphs inside the rectangle without changing the preferred sizes, so the
    // caches stay valid.
    SetVerticesDirty();
}

void Text::SetSupportRichText(bool v) {
    if (v == richText_) return;
    richText_ = v;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m == horizontalOverflow_) return;
    horizontalOverflow_ = m;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
    if (m == verticalOverflow_) return;
    verticalOverflow_ = m;
    Changed();
}

void Text::SetLineSpacing(float v) {
    if (v == lineSpacing_) return;
    lineSpacing_ = v;
    Changed();
}

float Text::PixelsPerUnit() const {
    Canvas* c = GetCanvas();
    if (!c) return 1.0f;
    return c->TextPixelsPerUnit();
}

detail::TextSettings Text::Settings(Vector2 extents) const {
    detail::TextSettings s;
    s.font = GetFont().get();
    s.fontSize = fontSize_;
    s.fontStyle = fontStyle_;
    s.richText = richText_;
    s.color = GetColor();
    s.alignment = alignment_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    s.lineSpacing = lineSpacing_;
    s.extents = extents;
    if (RectTransform* rt = GetRectTransform()) s.pivot = rt->Pivot();
    s.pixelsPerUnit = PixelsPerUnit();
    return s;
}

std::shared_ptr<Texture2D> Text::MainTexture() const {
    return GetFont()->FirstPage();
}

// Glyphs are laid out for one canvas scale. A mesh made at scale 1 is stale once the canvas
// reports 2, even if no setter was called.
bool Text::MeshStale() const {
    return layoutScale_ != PixelsPerUnit();
}

const detail::TextLayout& Text::Layout() {
    // Called for its effect: a rebuild runs OnPopulateMesh, which refills layout_.
    GetMesh();
    return layout_;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetRectTransform()->GetRect();
    layoutScale_ = PixelsPerUnit();
    layout_ = detail::GenerateText(text_, Settings(r.size()));
    for (const detail::TextQuad& q : layout_.quads) {
        // Set for each quad, because glyphs of one text may lie on different atlas pages.
        vh.SetTexture(q.page);
        // Corner order is bottom-left, top-left, top-right, bottom-right. v grows downwards, so
        // the bottom corners take the larger v, from uvBottomRight.
        const Vector2 uv[4] = {{q.uvTopLeft.x, q.uvBottomRight.y},
                               {q.uvTopLeft.x, q.uvTopLeft.y},
                               {q.uvBottomRight.x, q.uvTopLeft.y},
                               {q.uvBottomRight.x, q.uvBottomRight.y}};
        vh.AddQuad(q.corners, uv, q.color);
    }
}

float Text::PreferredWidth() const {
    const float scale = PixelsPerUnit();
    if (!preferredWidthValid_ || preferredScale_ != scale) {
        detail::TextSettings s = Settings(Vector2(0.0f));
        s.wrap = false;
        s.truncate = false;
        preferredWidth_ = detail::GenerateText(text_, s).width;
        preferredWidthValid_ = true;
        preferredScale_ = scale;
        // preferredScale_ is about to vouch for both caches. Without this reset, a height measured
        // at width 200 and scale 1 would pass as valid at scale 2.
        preferredHeightFor_ = -1.0f;
    }
    return preferredWidth_;
}

float Text::PreferredHeight() const {
    const float width = GetRectTransform() ? GetRectTransform()->GetRect().width : 0.0f;
    const float scale = PixelsPerUnit();
    if (preferredHeightFor_ != width || preferredScale_ != scale) {
        detail::TextSettings s = Settings(Vector2(width, 0.0f));
        // The extents carry a height of 0, so truncation must be off for the lines to be counted.
        s.truncate = false;
        preferredHeight_ = detail::GenerateText(text_, s).height;
        preferredHeightFor_ = width;
        // The same guard in the other direction: a width measured at the old scale must not pass
        // under the new stamp.
        if (preferredScale_ != scale) preferredWidthValid_ = false;
        preferredScale_ = scale;
    }
    return preferredHeight_;
}

}  // namespace engine::ui

namespace engine::ui {

void Text::Serialize(Archive& ar) {
    Graphic::Serialize(ar);
    // The defaults repeat the member initialisers in the header; keep the two in step.
    ar.Field("_text", text_, std::string());
    ar.Field("_font", font_, std::shared_ptr<Font>());
    ar.Field("_fontSize", fontSize_, 14.0f);
    ar.Field("_fontStyle", fontStyle_, static_cast<int>(FontStyles::Normal));
    ar.Field("_alignment", alignment_, TextAnchor::UpperLeft);
    ar.Field("_richText", richText_, true);
    ar.Field("_horizontalOverflow", horizontalOverflow_, HorizontalWrapMode::Wrap);
    ar.Field("_verticalOverflow", verticalOverflow_, VerticalWrapMode::Truncate);
    ar.Field("_lineSpacing", lineSpacing_, 1.0f);
}

void Text::OnAfterLoad() {
    // Serialize writes the fields directly and not through the setters, so the caches and the mesh
    // are invalidated here.
    Changed();
}

}  // namespace engine::ui
