#pragma once
// A screen component that sizes a rectangle to its image's sprite aspect: with Width the
// rectangle keeps DefaultSize's width and takes the height the sprite's aspect gives it, with
// Height the reverse. It refreshes when created and whenever the rectangle is resized by someone
// else; a sprite of zero size is ignored.
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "game/core/screens/IScreenComponent.h"

namespace Quorvin {

class ImageScaler : public engine::ui::UIBehaviour, public IScreenComponent {
public:
    enum class ScaleType { Width = 0, Height = 1 };

    float Order() const override { return 0.0f; }
    void Create() override;
    void Initialize(ScreenShowRecord /*record*/) override {}
    void Show() override {}
    void Hide() override {}

    // The size the driving side is taken from: the rectangle's own size.
    virtual engine::Vector2 DefaultSize() const;
    void Refresh();

    engine::Ref<engine::ui::Image> _image;
    ScaleType _scaleType = ScaleType::Width;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    // An editor button only.
    bool RefreshButtonField = false;

    void Serialize(engine::Archive& ar);
    void OnRectTransformDimensionsChange() override;

private:
    engine::Vector2 _appliedSize{-1.0f, -1.0f};
    bool _refreshing = false;
};

inline std::span<const engine::EnumName<ImageScaler::ScaleType>> EnumNames(ImageScaler::ScaleType) {
    static constexpr engine::EnumName<ImageScaler::ScaleType> names[] = {
        {ImageScaler::ScaleType::Width, "Width"}, {ImageScaler::ScaleType::Height, "Height"}};
    return names;
}

// Takes the screen's size in pixels as the default size.
class ScreenSizeImageScaler : public ImageScaler {
public:
    engine::Vector2 DefaultSize() const override;
};

}  // namespace Quorvin
