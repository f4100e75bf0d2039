/*
 * Both displays skip the write when their target is unset, and neither clamps the ratio itself.
 */
#include "game/ui/widgets/ProgressUiElements.h"

#include "engine/base/Format.h"
#include "game/core/utils/MathUtils.h"

namespace Quorvin {

void ImageProgressUiElement::ApplyProgress(float progress) {
    if (engine::ui::Image* image = _progressImage.Get()) image->SetFillAmount(progress);
}

std::string TextProgressUiElement::ProgressText(float progress) const {
    // With the default format a ratio of 1.2 would read "120%", since only rounding happens here.
    return engine::Format(_textFormat, MathUtils::RoundToInt(progress * 100.0f, ValueRoundType::Round));
}

void TextProgressUiElement::ApplyProgress(float progress) {
    if (TextUniversal* text = _progressText.Get()) text->SetText(ProgressText(progress));
}

}  // namespace Quorvin
