#pragma once
// A progress display that writes the progress into a text as whole percent: `_format` with {0}
// replaced ("Loading {0}%").
#include <string>

#include "engine/data/Archive.h"
#include "engine/ui/Text.h"
#include "game/core/components/ProgressUiElementBase.h"

namespace GameLoading {

class TextProgressElement : public Quorvin::ProgressUiElementBase {
public:
    void ApplyProgress(float progress) override;
    void Serialize(engine::Archive& ar) {
        ar.Field("_text", _text);
        ar.Field("_format", _format, std::string("{0}%"));
    }

    engine::Ref<engine::ui::Text> _text;
    std::string _format = "{0}%";
};

}  // namespace GameLoading
