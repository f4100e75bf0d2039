/*
 * Every accessor first runs the one-time detection, then goes through the components found by it.
 * The detected flags and the live references are checked separately, because a component can be
 * destroyed after it was detected.
 */
#include "game/ui/widgets/TextUniversal.h"

namespace Quorvin {

void TextUniversal::TryInitialize() {
    if (_isInitialized) return;
    // From here on the flags are frozen: a component assigned later is ignored unless its flag was
    // already set.
    _isInitialized = true;
    _hasText = static_cast<bool>(_text);
    _hasRichText = static_cast<bool>(_richText);
}

std::string TextUniversal::Text() {
    TryInitialize();
    // A label destroyed after detection reads as absent rather than crashing.
    if (_hasText)
        if (engine::ui::Text* t = _text.Get()) return t->GetText();
    // Also reached when the plain label was detected but has since been destroyed.
    if (_hasRichText)
        if (engine::ui::RichTextLabel* t = _richText.Get()) return t->GetText();
    return std::string();
}

void TextUniversal::SetText(const std::string& text) {
    TryInitialize();
    if (_hasText)
        if (engine::ui::Text* t = _text.Get()) t->SetText(text);
    if (_hasRichText)
        if (engine::ui::RichTextLabel* t = _richText.Get()) t->SetText(text);
}

engine::Color TextUniversal::Color() {
    TryInitialize();
    if (_hasText)
        if (engine::ui::Text* t = _text.Get()) return t->GetColor();
    if (_hasRichText)
        if (engine::ui::RichTextLabel* t = _richText.Get()) return t->GetColor();
    return engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void TextUniversal::SetColor(engine::Color color) {
    TryInitialize();
    if (_hasText)
        if (engine::ui::Text* t = _text.Get()) t->SetColor(color);
    if (_hasRichText)
        if (engine::ui::RichTextLabel* t = _richText.Get()) t->SetColor(color);
}

void TextUniversal::SetStrikeThrough(bool isStrikeThrough) {
    TryInitialize();
    if (!_hasRichText) return;
    engine::ui::RichTextLabel* t = _richText.Get();
    if (!t) return;
    const int style = t->FontStyle();
    // Only the one bit changes, so other styles survive: a style of 1 becomes 65 when struck
    // through and returns to 1 when cleared.
    t->SetFontStyle(isStrikeThrough ? (style | engine::ui::FontStyles::Strikethrough)
                                    : (style & ~engine::ui::FontStyles::Strikethrough));
}

}  // namespace Quorvin
