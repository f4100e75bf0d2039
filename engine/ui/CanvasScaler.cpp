/*
 * Works out a canvas scale factor from the screen size or its dots per inch, according to the
 * scale mode. Setters, enabling and loading all end in Apply, which passes no factor itself but
 * asks the canvas on the same object to update its root rectangle.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/data/Archive.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor() const {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize:
            // A 192 dpi screen with sprites authored at 96 gives 2; a non-positive authoring value
            // falls back to 1 instead of dividing.
            return defaultSpriteDpi_ > 0.0f ? Screen::Dpi() / defaultSpriteDpi_ : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
    const float sx = w / referenceResolution_.x, sy = h / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            // On a 2160 x 1920 screen with the default reference, sx is 2 and sy is 1. Expand
            // picks 1, so the whole reference fits; Shrink picks 2, so its height overflows.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float t = std::clamp(match_, 0.0f, 1.0f);
    // Blending logarithms gives a geometric mean: factors 1 and 4 at t = 0.5 give 2, where a
    // linear blend would give 2.5.
    const float logScale = std::log2(sx) + (std::log2(sy) - std::log2(sx)) * t;
    return std::exp2(logScale);
}

void CanvasScaler::Apply() {
    if (!IsActive()) return;
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas() && canvas->IsActive())
        canvas->UpdateRootRect();
}

// Puts back fixed neutral values, whatever this scaler's own settings are.
void CanvasScaler::OnDisable() {
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(1.0f);
        canvas->SetReferencePixelsPerUnit(100.0f);
    }
}

}  // namespace engine::ui

namespace engine::ui {

void CanvasScaler::Serialize(Archive& ar) {
    ar.Field("_uiScaleMode", scaleMode_, ScaleMode::ScaleWithScreenSize);
    ar.Field("_referenceResolution", referenceResolution_, Vector2(1080.0f, 1920.0f));
    ar.Field("_screenMatchMode", matchMode_, ScreenMatchMode::MatchWidthOrHeight);
    ar.Field("_matchWidthOrHeight", match_, 0.0f);
    ar.Field("_scaleFactor", scaleFactor_, 1.0f);
    ar.Field("_referencePixelsPerUnit", referencePixelsPerUnit_, 100.0f);
    ar.Field("_defaultSpriteDPI", defaultSpriteDpi_, 96.0f);
}

}  // namespace engine::ui
