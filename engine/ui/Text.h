#pragma once
// Text: a label drawn with a font from the glyph atlas. Font size is in UI units; glyphs are
// rasterised at the canvas's scale so they stay sharp on any screen. Wrapping breaks at spaces
// and between CJK characters; lines that do not fit are dropped when truncating. With rich
// text on, <b>, <i>, <u>, <s>, <color=...> and <size=...> style parts of the text.
// As a layout element its preferred width is the unwrapped width and its preferred height the
// height at its current width.
#include <memory>
#include <string>

#include "engine/data/EnumNames.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/TextGenerator.h"

namespace engine {
class Archive;
}

namespace engine::ui {

// Style bits (combine with |).
enum FontStyles : int {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Strikethrough = 64,
};

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
inline std::span<const engine::EnumName<HorizontalWrapMode>> EnumNames(HorizontalWrapMode) {
    static constexpr engine::EnumName<HorizontalWrapMode> names[] = {
        {HorizontalWrapMode::Wrap, "Wrap"}, {HorizontalWrapMode::Overflow, "Overflow"}};
    return names;
}
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
inline std::span<const engine::EnumName<VerticalWrapMode>> EnumNames(VerticalWrapMode) {
    static constexpr engine::EnumName<VerticalWrapMode> names[] = {{VerticalWrapMode::Truncate, "Truncate"},
                                                                   {VerticalWrapMode::Overflow, "Overflow"}};
    return names;
}

class Text : public Graphic, public ILayoutElement {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    // The default font when none is set.
    std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> font);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    int FontStyle() const { return fontStyle_; }
    void SetFontStyle(int styles);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool v);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v);

    // Result of the last layout of the mesh (lines, size, glyph quads).
    const detail::TextLayout& Layout();
    int LineCount() { return Layout().visibleLines; }

    std::shared_ptr<Texture2D> MainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }

    void OnCanvasHierarchyChanged() override { SetAllDirty(); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshStale() const override;

private:
    detail::TextSettings Settings(Vector2 extents) const;
    float PixelsPerUnit() const;
    void Changed();

    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = 14.0f;
    int fontStyle_ = FontStyles::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;

    detail::TextLayout layout_;
    float layoutScale_ = 0.0f;
    // Preferred sizes are asked several times per layout pass; keep the last answers.
    mutable bool preferredWidthValid_ = false;
    mutable float preferredWidth_ = 0.0f;
    mutable float preferredHeightFor_ = -1.0f;  // the width the cached height was measured at
    mutable float preferredHeight_ = 0.0f;
    mutable float preferredScale_ = 0.0f;
};

}  // namespace engine::ui
