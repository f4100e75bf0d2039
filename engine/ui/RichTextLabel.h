#pragma once
// RichTextLabel: the toolkit's second text component, for styled labels: markup on unless the
// data turns it off, and its font style bits (bold, italic, underline, strike-through) are what
// code switches at run time. It draws like Text.
#include "engine/ui/Text.h"

namespace engine::ui {

class RichTextLabel : public Text {
public:
    RichTextLabel() { SetSupportRichText(true); }
    void Serialize(engine::Archive& ar) { Text::Serialize(ar); }
};

}  // namespace engine::ui
