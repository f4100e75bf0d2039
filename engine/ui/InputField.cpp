/*
 * Keeps the text as UTF-8 in text_ but edits it as code points: an edit decodes it with Chars(),
 * changes the array and writes it back. Text set from code goes through SetTextInternal, which
 * applies the limit and the line break rule but not Validate; typed text goes through OnTextInput,
 * Insert and Validate. ActivateInputField takes the snapshot that Escape restores, and
 * DeactivateInputField is the one way out of an edit, for keys, deselection and disabling alike.
 * caret_ counts code points, not bytes, and must stay between 0 and the text's length.
 */
#include "engine/ui/InputField.h"

#include "engine/data/Archive.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/RichText.h"

namespace engine::ui {
namespace {
bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Letters of any script count (names and text may be Cyrillic or CJK).
bool IsLetter(char32_t c) {
    // Accented Latin letters begin at U+00C0; everything from there up passes without a table
    // lookup.
    return IsAsciiLetter(c) || c >= 0xC0;
}
}  // namespace

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    if (t) t->SetSupportRichText(false);  // typed angle brackets are text, not tags
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    // The other types, Password included, force a single line. Text already held is not filtered
    // again; only the label is redrawn, since some types mask it.
    if (t != ContentType::Standard && t != ContentType::Autocorrected && t != ContentType::Custom)
        lineType_ = LineType::SingleLine;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int n) {
    // A negative limit becomes 0, which means no limit.
    characterLimit_ = std::max(0, n);
    std::u32string chars = Chars();
    // Longer text is cut at once and listeners are told: with limit 3, "abcde" becomes "abc" and a
    // caret at 5 moves to 3.
    if (characterLimit_ > 0 && static_cast<int>(chars.size()) > characterLimit_) {
        chars.resize(characterLimit_);
        SetTextInternal(detail::EncodeUtf8(chars), true);
    }
}

std::u32string InputField::Chars() const {
    return detail::DecodeUtf8(text_);
}

// Leaves the caret alone, so callers move caret_ first; listeners then see text, label and caret
// already in step.
void InputField::SetChars(const std::u32string& chars) {
    text_ = detail::EncodeUtf8(chars);
    UpdateLabel();
    onValueChanged_.Raise(text_);
}

void InputField::SetTextInternal(const std::string& text, bool notify) {
    std::u32string chars = detail::DecodeUtf8(text);
    if (characterLimit_ > 0 && static_cast<int>(chars.size()) > characterLimit_)
        chars.resize(characterLimit_);
    // Runs after the cut, so in a single-line field with limit 3 "ab\ncd" is cut to "ab\n" and
    // ends as "ab".
    if (!MultiLine()) std::erase(chars, U'\n');
    const std::string value = detail::EncodeUtf8(chars);
    // Compares the cleaned value, so a listener that sets the same text again raises no further
    // event.
    if (value == text_) return;
    text_ = value;
    caret_ = std::min(caret_, static_cast<int>(chars.size()));
    UpdateLabel();
    if (notify) onValueChanged_.Raise(text_);
}

void InputField::SetCaretPosition(int pos) {
    caret_ = std::clamp(pos, 0, static_cast<int>(Chars().size()));
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // An edit in progress is closed first, so onEndEdit_ is still raised for a field that is
    // disabled while focused.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    // Click and selection both lead here. The focus test makes the second call do nothing;
    // otherwise original_ would be overwritten with half-edited text.
    if (focused_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    canceled_ = false;
    original_ = text_;
    caret_ = static_cast<int>(Chars().size());
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before any event is raised, so a listener that calls back in here returns at once
    // and the end is reported once.
    focused_ = false;
    // After Escape the snapshot returns through the normal setter, so listeners hear of a change
    // only if the text really differs.
    if (canceled_) SetTextInternal(original_, true);
    canceled_ = false;
    UpdateLabel();
    onEndEdit_.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& data) {
    Selectable::OnSelect(data);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data) {
    DeactivateInputField();
    Selectable::OnDeselect(data);
}

// The text passed in is the content before ch is inserted, and the returned character may differ
// from ch.
char32_t InputField::Validate(const std::u32string& text, int pos, char32_t ch) const {
    if (ch < 0x20 && ch != U'\n' && ch != U'\t') return 0;  // control characters never go in
    // False once the text starts with a minus; this blocks a second minus and anything placed in
    // front of it. In "-5" a digit is refused at position 0 but accepted at 1.
    const bool signFree = text.empty() || text[0] != U'-';
    switch (contentType_) {
        case ContentType::IntegerNumber:
            if (IsDigit(ch)) return (pos == 0 && !signFree) ? 0 : ch;
            return (ch == U'-' && pos == 0 && signFree) ? ch : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(ch)) return (pos == 0 && !signFree) ? 0 : ch;
            if (ch == U'-') return (pos == 0 && signFree) ? ch : 0;
            // A comma is stored as a point, and only one separator fits: typing a comma at
            // position 1 of "12" gives "1.2", after which both marks are refused.
            if (ch == U'.' || ch == U',')
                return (text.find(U'.') == std::u32string::npos && text.find(U',') == std::u32string::npos &&
                        !(pos == 0 && !signFree))
                           ? U'.'
                           : 0;
            return 0;
        case ContentType::Pin:
            return IsDigit(ch) ? ch : 0;
        case ContentType::Alphanumeric:
            return (IsDigit(ch) || IsAsciiLetter(ch)) ? ch : 0;
        case ContentType::Name:
            return (IsLetter(ch) || ch == U' ' || ch == U'\'' || ch == U'-') ? ch : 0;
        case ContentType::EmailAddress:
            if (IsDigit(ch) || IsAsciiLetter(ch)) return ch;
            if (ch == U'@') return text.find(U'@') == std::u32string::npos ? ch : 0;
            return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(ch) != std::u32string_view::npos ? ch
                                                                                                      : 0;
        // Types without a case of their own take whatever passed the control character test, tab
        // and line break included.
        default:
            return ch;
    }
}

void InputField::Insert(char32_t ch) {
    std::u32string chars = Chars();
    if (characterLimit_ > 0 && static_cast<int>(chars.size()) >= characterLimit_) return;
    const char32_t c = Validate(chars, caret_, ch);
    if (c == 0) return;
    // caret_ is used directly as an iterator offset, so a value beyond the length would be
    // undefined behaviour.
    chars.insert(chars.begin() + caret_, c);
    ++caret_;
    SetChars(chars);
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || readOnly_) return;
    // Listeners run by Insert or OnKey may destroy the field or end the edit, so both are checked
    // again before each character.
    Ref<InputField> self(this);
    for (char32_t c : detail::DecodeUtf8(utf8)) {
        if (!self || !focused_) return;
        // A line break inside the input acts as the Enter key. In a single-line field "ab\ncd"
        // enters "ab" and submits; the rest is dropped once focus is gone.
        if (c == U'\n' || c == U'\r') {
            OnKey(UIKey::Return);
            continue;
        }
        Insert(c);
    }
}

void InputField::OnKey(UIKey key) {
    if (!focused_) return;
    std::u32string chars = Chars();
    switch (key) {
        case UIKey::Backspace:
            if (readOnly_ || caret_ == 0) return;
            // The caret steps back first: from 3 it erases index 2 and stays at 2.
            chars.erase(chars.begin() + (--caret_));
            SetChars(chars);
            return;
        case UIKey::Delete:
            if (readOnly_ || caret_ >= static_cast<int>(chars.size())) return;
            chars.erase(chars.begin() + caret_);
            SetChars(chars);
            return;
        case UIKey::Left:
            caret_ = std::max(0, caret_ - 1);
            return;
        case UIKey::Right:
            caret_ = std::min(static_cast<int>(chars.size()), caret_ + 1);
            return;
        case UIKey::Home:
            caret_ = 0;
            return;
        case UIKey::End:
            caret_ = static_cast<int>(chars.size());
            return;
        case UIKey::Escape:
            // Only sets the flag; DeactivateInputField does the restoring.
            canceled_ = true;
            break;
        case UIKey::Return:
        case UIKey::KeypadEnter:
            // MultiLineSubmit may hold line breaks but still submits on Enter, so only
            // MultiLineNewline is caught here.
            if (lineType_ == LineType::MultiLineNewline) {
                if (!readOnly_) Insert(U'\n');
                return;
            }
            break;
        case UIKey::Tab:
            return;
    }
    // Enter or Escape: the edit ends here.
    Ref<InputField> self(this);
    // Read before DeactivateInputField, which clears canceled_.
    const bool submit = !canceled_;
    DeactivateInputField();
    if (!self) return;
    if (submit) onSubmit_.Raise(text_);
    if (!self) return;
    // A listener may have moved the selection to another object, for example the next field, and
    // that choice must not be cleared.
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == GetGameObject())
        es->SetSelectedGameObject(nullptr);
}

void InputField::UpdateLabel() {
    Text* label = textComponent_.Get();
    const bool hidden = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    if (label) {
        // One mark per character, not per byte: "né" takes three bytes but shows two marks.
        if (hidden)
            label->SetText(detail::EncodeUtf8(std::u32string(Chars().size(), asteriskChar_)));
        else
            label->SetText(text_);
    }
    if (Graphic* ph = placeholder_.Get()) ph->SetEnabled(text_.empty());
}

}  // namespace engine::ui

namespace engine::ui {

// Focus, caret and the Escape snapshot belong to a running edit and are not stored.
void InputField::Serialize(Archive& ar) {
    Selectable::Serialize(ar);
    ar.Field("_textComponent", textComponent_);
    ar.Field("_placeholder", placeholder_);
    ar.Field("_text", text_, std::string());
    ar.Field("_contentType", contentType_, ContentType::Standard);
    ar.Field("_lineType", lineType_, LineType::SingleLine);
    ar.Field("_characterLimit", characterLimit_, 0);
    ar.Field("_readOnly", readOnly_, false);
    // The character travels as a plain integer through a local, which is copied back only when
    // reading.
    std::uint32_t asterisk = asteriskChar_;
    ar.Field("_asteriskChar", asterisk, std::uint32_t{U'*'});
    if (ar.IsReading()) asteriskChar_ = static_cast<char32_t>(asterisk);
}

void InputField::OnAfterLoad() {
    Selectable::OnAfterLoad();
    // An inactive field is skipped here because OnEnable refreshes its label later.
    if (IsActive()) UpdateLabel();
}

}  // namespace engine::ui
