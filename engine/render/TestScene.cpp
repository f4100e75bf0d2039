// The stock scene for checking the renderer by eye (the program's --screenshot before any game
// scene exists, and the render benchmark's warm-up). The render settings are set here; the
// objects come from the template "Stock/TestScene" (written by tools/stockscenes).
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Render.h"

namespace engine::render {

void BuildTestScene() {
    RenderSettings::SetAmbientLight({0.36f, 0.40f, 0.48f, 1.0f});
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor({0.78f, 0.84f, 0.92f, 1.0f});
    RenderSettings::SetFogStartDistance(10.0f);
    RenderSettings::SetFogEndDistance(45.0f);
    RenderSettings::SetSkybox(Material::CreateSkyboxGradient(
        {0.22f, 0.42f, 0.80f, 1.0f}, {0.78f, 0.84f, 0.92f, 1.0f}, {0.45f, 0.45f, 0.45f, 1.0f}, 1.5f));

    RegisterComponents();
    auto* prototype = Resources::Load<GameObject>("Stock/TestScene");
    if (!prototype) {
        Log::Error("BuildTestScene: the template 'Stock/TestScene' is missing; no test scene");
        return;
    }
    if (GameObject* scene = Instantiate(prototype)) scene->SetName("TestScene");
}

}  // namespace engine::render
