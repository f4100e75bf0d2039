#pragma once
// CanvasScaler: chooses the scale factor of a screen-space root canvas. With ScaleWithScreenSize
// the canvas keeps a reference resolution (1080 x 1920 by default) and scales with the screen,
// matching its width, its height or a blend of both (in log space, so halving one side and
// doubling the other cancel out at a match of 0.5).
#include "engine/data/EnumNames.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class CanvasScaler : public UIBehaviour {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad() { Apply(); }
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    friend std::span<const engine::EnumName<ScaleMode>> EnumNames(ScaleMode) {
        static constexpr engine::EnumName<ScaleMode> names[] = {
            {ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
            {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
            {ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"}};
        return names;
    }
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    friend std::span<const engine::EnumName<ScreenMatchMode>> EnumNames(ScreenMatchMode) {
        static constexpr engine::EnumName<ScreenMatchMode> names[] = {
            {ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
            {ScreenMatchMode::Expand, "Expand"},
            {ScreenMatchMode::Shrink, "Shrink"}};
        return names;
    }

    ScaleMode UiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode m) {
        scaleMode_ = m;
        Apply();
    }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) {
        referenceResolution_ = r;
        Apply();
    }
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) {
        matchMode_ = m;
        Apply();
    }
    // 0 = match width, 1 = match height.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) {
        match_ = m;
        Apply();
    }
    // Used by ConstantPixelSize.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) {
        scaleFactor_ = f;
        Apply();
    }
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) {
        referencePixelsPerUnit_ = v;
        Apply();
    }
    // Used by ConstantPhysicalSize: sprites are authored at this many dots per inch.
    float DefaultSpriteDPI() const { return defaultSpriteDpi_; }
    void SetDefaultSpriteDPI(float v) {
        defaultSpriteDpi_ = v;
        Apply();
    }

    // The factor for the current screen.
    float ComputeScaleFactor() const;

    void OnEnable() override { Apply(); }
    void OnDisable() override;

private:
    void Apply();

    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    float defaultSpriteDpi_ = 96.0f;
};

}  // namespace engine::ui
