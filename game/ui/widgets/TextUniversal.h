#pragma once
// A label over either of the toolkit's text components: the plain Text and the RichTextLabel.
// Reading prefers the plain one; writing goes to every one that is set. Which are set is
// detected once (at creation or first use) and not again; a label with neither reads empty,
// transparent black, and ignores writes.
#include <string>

#include "engine/base/Color.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

namespace Quorvin {

class TextUniversal : public engine::MonoBehaviour {
public:
    std::string Text();
    void SetText(const std::string& text);
    engine::Color Color();
    void SetColor(engine::Color color);
    // The strike-through bit (64) of the rich label's font style; the plain label has none.
    void SetStrikeThrough(bool isStrikeThrough);

    engine::ui::Text* PlainText() const { return _text.Get(); }
    engine::ui::RichTextLabel* RichText() const { return _richText.Get(); }
    // Set-up from code, before first use (templates set the same fields).
    void SetComponents(engine::ui::Text* plain, engine::ui::RichTextLabel* rich) {
        _text = plain;
        _richText = rich;
    }

    void Awake() override { TryInitialize(); }

    void Serialize(engine::Archive& ar) {
        ar.Field("_text", _text);
        ar.Field("_richText", _richText);
    }

private:
    void TryInitialize();

    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::RichTextLabel> _richText;
    bool _hasText = false;
    bool _hasRichText = false;
    bool _isInitialized = false;
};

}  // namespace Quorvin
