#pragma once
// LayoutElement: overrides the layout sizes of its object (values below 0 leave them to the
// other elements there, such as an image or a text), or takes the object out of its parent's
// layout group altogether. Its priority (1) beats the built-in elements (0).
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad() { SetDirty(); }
    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v);
    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    int LayoutPriority() const override { return priority_; }
    void SetLayoutPriority(int v);

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    void Set(float& field, float v);
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f, minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
    int priority_ = 1;
};

}  // namespace engine::ui
