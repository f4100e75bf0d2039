#pragma once
// The two progress displays: an image filled to the ratio, and a label that writes the ratio as
// a whole percentage through its format ("{0}%" by default: 0.456 shows "46%"; halves round to
// the even neighbour).
#include <string>

#include "engine/data/Archive.h"
#include "engine/ui/Image.h"
#include "game/core/components/ProgressUiElementBase.h"
#include "game/ui/widgets/TextUniversal.h"

namespace Quorvin {

class ImageProgressUiElement : public ProgressUiElementBase {
public:
    engine::Ref<engine::ui::Image> _progressImage;

    void ApplyProgress(float progress) override;
    void Serialize(engine::Archive& ar) { ar.Field("_progressImage", _progressImage); }
};

class TextProgressUiElement : public ProgressUiElementBase {
public:
    engine::Ref<TextUniversal> _progressText;
    std::string _textFormat = "{0}%";

    void ApplyProgress(float progress) override;
    // The text a ratio is shown as.
    std::string ProgressText(float progress) const;

    void Serialize(engine::Archive& ar) {
        ar.Field("_progressText", _progressText);
        ar.Field("_textFormat", _textFormat, std::string("{0}%"));
    }
};

}  // namespace Quorvin
