#pragma once
// Image: draws a sprite (or plain colour) in its rectangle. Simple stretches the sprite (or fits
// it when preserveAspect); Sliced keeps the sprite's borders at their size and stretches the
// middle; Filled shows a fillAmount share of it, cut horizontally, vertically or by a sweep
// around the centre (progress bars, timers).
#include <memory>

#include "engine/data/EnumNames.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
public:
    void Serialize(engine::Archive& ar);
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    friend std::span<const engine::EnumName<Type>> EnumNames(Type) {
        static constexpr engine::EnumName<Type> names[] = {
            {Type::Simple, "Simple"}, {Type::Sliced, "Sliced"}, {Type::Filled, "Filled"}};
        return names;
    }
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    friend std::span<const engine::EnumName<FillMethod>> EnumNames(FillMethod) {
        static constexpr engine::EnumName<FillMethod> names[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                 {FillMethod::Vertical, "Vertical"},
                                                                 {FillMethod::Radial360, "Radial360"}};
        return names;
    }
    // Fill origins per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type t);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    // 0..1
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float v);
    // Pointers only hit where the sprite's alpha is at least this (0 = everywhere).
    float AlphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float v) { alphaHitThreshold_ = v; }

    // Sprite texels per UI unit (sprite density over the canvas's reference density).
    float PixelsPerUnit() const;
    bool HasBorder() const;

    std::shared_ptr<Texture2D> MainTexture() const override;
    void SetNativeSize() override;
    bool IsRaycastLocationValid(Vector2 localPoint) const override;

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
    float alphaHitThreshold_ = 0.0f;
};

}  // namespace engine::ui
