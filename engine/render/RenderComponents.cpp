/*
 * Registers the render components by type.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Render.h"

namespace engine::render {

void RegisterComponents() {
    // The static's initialiser runs once, even with concurrent first calls, so repeated calls
    // register nothing twice.
    static const bool done = [] {
        ComponentRegistry::Register<Camera>();
        ComponentRegistry::Register<Light>();
        ComponentRegistry::Register<MeshFilter>();
        ComponentRegistry::Register<MeshRenderer>();
        ComponentRegistry::Register<SkinnedMeshRenderer>();
        ComponentRegistry::Register<InstancedCubes>();
        return true;
    }();
    (void)done;
}

}  // namespace engine::render
