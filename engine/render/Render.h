#pragma once
// Rendering module: cameras, lights, meshes and materials, instanced cubes, skinned meshes,
// render settings (ambient, fog, skybox), the screen, and the render system that draws them
// through a window, an offscreen target or no graphics at all. Install() adds the input and
// render systems to an application.
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/InstancedCubes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Application;
class InputSystem;
}  // namespace engine

namespace engine::render {

// Adds the InputSystem (if the application has none) and a RenderSystem for `mode` (falling
// back from window to offscreen to none when a kind cannot be made). Returns the render system.
RenderSystem& Install(Application& app, RenderMode mode);
RenderSystem& Install(Application& app, const RenderDeviceOptions& options);

// Makes the render components known to templates and scenes by class name (Install does it;
// calling it again does nothing).
void RegisterComponents();

// A small scene to check the renderer by eye: a ground plane, coloured cubes, a light, fog and
// a gradient sky, seen by a camera named "MainCamera".
void BuildTestScene();

}  // namespace engine::render
