#pragma once
// Gives a renderer its own copies of its materials when created, so changing them touches no
// other renderer; and a sorting component that sets a renderer's sorting layer and order and
// lifts its object a little per order step, so equal depths draw in order.
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace Quorvin {

class MaterialCloner : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Serialize(engine::Archive& ar) { ar.Field("meshRenderer", meshRenderer); }

    engine::Ref<engine::Renderer> meshRenderer;
};

class SortingOrder : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Serialize(engine::Archive& ar) {
        ar.Field("sortingRender", sortingRender, 0);
        ar.Field("sortingRenderName", sortingRenderName, std::string());
        ar.Field("mesh", mesh);
        ar.Field("spriteRenderer", spriteRenderer);
        ar.Field("shouldChangeTransform", shouldChangeTransform, true);
    }

    int sortingRender = 0;
    std::string sortingRenderName;
    engine::Ref<engine::Renderer> mesh;
    // Any renderer that draws a flat picture.
    engine::Ref<engine::Renderer> spriteRenderer;
    bool shouldChangeTransform = true;
};

}  // namespace Quorvin
