#pragma once
// InputField: editable text. Clicking it (selecting it) starts editing; typed text and editing
// keys go to it while it is the selected object. The content type filters what may be typed
// (whole numbers, decimals, letters and digits, ...). Enter submits a single-line field, Escape
// cancels the edit (the text goes back to what it was), and losing the selection ends the edit.
//
//   OnValueChanged: every change of the text, typed or set.
//   OnEndEdit:      when editing stops for any reason, with the final text.
//   OnSubmit:       when Enter ends the edit.
#include <string>

#include "engine/base/Event.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    friend std::span<const engine::EnumName<ContentType>> EnumNames(ContentType) {
        static constexpr engine::EnumName<ContentType> names[] = {
            {ContentType::Standard, "Standard"},
            {ContentType::Autocorrected, "Autocorrected"},
            {ContentType::IntegerNumber, "IntegerNumber"},
            {ContentType::DecimalNumber, "DecimalNumber"},
            {ContentType::Alphanumeric, "Alphanumeric"},
            {ContentType::Name, "Name"},
            {ContentType::EmailAddress, "EmailAddress"},
            {ContentType::Password, "Password"},
            {ContentType::Pin, "Pin"},
            {ContentType::Custom, "Custom"}};
        return names;
    }
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    friend std::span<const engine::EnumName<LineType>> EnumNames(LineType) {
        static constexpr engine::EnumName<LineType> names[] = {
            {LineType::SingleLine, "SingleLine"},
            {LineType::MultiLineSubmit, "MultiLineSubmit"},
            {LineType::MultiLineNewline, "MultiLineNewline"}};
        return names;
    }

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text) { SetTextInternal(text, true); }
    void SetTextWithoutNotify(const std::string& text) { SetTextInternal(text, false); }
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType t);
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    // Most characters kept (0 = no limit).
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    bool IsFocused() const { return focused_; }
    // Caret position in characters.
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int pos);

    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }
    Event<const std::string&>& OnSubmit() { return onSubmit_; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(UIKey key) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The character to insert at `pos` (0 to reject it).
    virtual char32_t Validate(const std::u32string& text, int pos, char32_t ch) const;

private:
    void SetTextInternal(const std::string& text, bool notify);
    void Insert(char32_t ch);
    void UpdateLabel();
    std::u32string Chars() const;
    void SetChars(const std::u32string& chars);
    bool MultiLine() const { return lineType_ != LineType::SingleLine; }

    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::string text_;
    std::string original_;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    bool focused_ = false;
    bool canceled_ = false;
    int caret_ = 0;
    char32_t asteriskChar_ = U'*';
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
    Event<const std::string&> onSubmit_;
};

}  // namespace engine::ui
