#pragma once
// Graphic: a UI element that draws a mesh inside its rectangle (images, text). The mesh is
// built in OnPopulateMesh when something marked it dirty and kept until then. A graphic is a
// raycast target unless told otherwise; it is drawn with its colour times a fade tint
// (CrossFadeColor, used by button transitions) times the alpha of the canvas groups above it.
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class Canvas;

class Graphic : public UIBehaviour {
public:
    // The fields of every graphic; derived graphics call it from their own Serialize.
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    ~Graphic() override;

    Color GetColor() const { return color_; }
    void SetColor(Color c);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Masks clip maskable graphics; others draw over them.
    bool Maskable() const { return maskable_; }
    void SetMaskable(bool v) { maskable_ = v; }

    // The texture the mesh samples where its sections name none.
    virtual std::shared_ptr<Texture2D> MainTexture() const { return Texture2D::White(); }

    // The canvas the graphic is drawn on (nearest enabled canvas above it).
    Canvas* GetCanvas() const;
    // Position in the draw order of its canvas layer after the last draw or raycast pass; -1
    // when it was not reached.
    int Depth() const { return depth_; }
    void SetDepthInternal(int d) { depth_ = d; }

    void SetAllDirty();
    void SetVerticesDirty();
    void SetLayoutDirty();
    bool VerticesDirty() const { return verticesDirty_; }
    // The mesh in local space, rebuilt first when dirty.
    const UIMesh& GetMesh();

    // Extra hit test in local space after the rectangle test (shapes, alpha). True by default.
    virtual bool IsRaycastLocationValid(Vector2 localPoint) const;

    // Fades the tint towards `target` over `duration` seconds (real time when ignoreTimeScale).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color TintColor() const { return tint_; }
    void SetTintColor(Color c) { tint_ = c; }

    // Size the rectangle to the content's natural size (sprite size, for images).
    virtual void SetNativeSize() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override { SetAllDirty(); }

protected:
    // Fills the mesh; the default is one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // True when the cached mesh no longer fits (text after a canvas scale change).
    virtual bool MeshStale() const { return false; }

private:
    Color color_ = Color::white;
    Color tint_ = Color::white;
    bool raycastTarget_ = true;
    bool maskable_ = true;
    bool verticesDirty_ = true;
    int depth_ = -1;
    UIMesh mesh_;
};

}  // namespace engine::ui
