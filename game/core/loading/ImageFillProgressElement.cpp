/*
 * Sets the linked image's fill, so 1.2 counts as 1, and does nothing without an image.
 */
#include "game/core/loading/ImageFillProgressElement.h"

#include <algorithm>

namespace GameLoading {

void ImageFillProgressElement::ApplyProgress(float progress) {
    if (engine::ui::Image* image = _fillImage.Get()) image->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

}  // namespace GameLoading
