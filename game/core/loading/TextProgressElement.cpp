#include "game/core/loading/TextProgressElement.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"

namespace GameLoading {

void TextProgressElement::ApplyProgress(float progress) {
    engine::ui::Text* text = _text.Get();
    if (!text) return;
    // Floored, so 100% shows only when loading is over.
    const int percent = static_cast<int>(std::floor(std::clamp(progress, 0.0f, 1.0f) * 100.0f + 1e-4f));
    text->SetText(engine::Format(_format, percent));
}

}  // namespace GameLoading
