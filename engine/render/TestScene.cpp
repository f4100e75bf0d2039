// A stock scene for checking the renderer by eye (the program's --screenshot before any game
// scene exists, and the render benchmark's warm-up).
#include "engine/object/GameObject.h"
#include "engine/render/Render.h"

#include <cmath>

namespace engine::render {

namespace {

GameObject* Primitive(const char* name, PrimitiveType type, const Vector3& pos, const Vector3& scale,
                      const Color& color) {
    GameObject* g = GameObject::Create(name);
    g->GetTransform()->SetPosition(pos);
    g->GetTransform()->SetLocalScale(scale);
    g->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Shared(type));
    auto* r = g->AddComponent<MeshRenderer>();
    auto m = std::make_shared<Material>(ShaderKind::Lit, name);
    m->SetColor(color);
    r->SetSharedMaterial(std::move(m));
    return g;
}

// A little voxel figure: legs, body, arms and head of small cubes in one instanced batch.
void VoxelFigure(const Vector3& at, const Color& body) {
    GameObject* g = GameObject::Create("VoxelFigure");
    g->GetTransform()->SetPosition(at);
    g->GetTransform()->SetEulerAngles({0.0f, 200.0f, 0.0f});
    auto* cubes = g->AddComponent<InstancedCubes>();
    const float s = 0.2f;
    const Color skin{0.96f, 0.78f, 0.62f, 1.0f}, dark{0.15f, 0.15f, 0.2f, 1.0f};
    const auto box = [&](int x0, int x1, int y0, int y1, int z0, int z1, const Color& c) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z)
                    cubes->Add({x * s, y * s + s * 0.5f, z * s}, c, Vector3(s * 0.96f));
    };
    box(-2, -1, 0, 3, 0, 1, dark);  // legs
    box(1, 2, 0, 3, 0, 1, dark);
    box(-2, 2, 4, 8, 0, 1, body);   // body
    box(-4, -3, 5, 8, 0, 1, body);  // arms
    box(3, 4, 5, 8, 0, 1, body);
    box(-1, 1, 9, 11, -1, 1, skin);  // head
}

}  // namespace

void BuildTestScene() {
    RenderSettings::SetAmbientLight({0.36f, 0.40f, 0.48f, 1.0f});
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor({0.78f, 0.84f, 0.92f, 1.0f});
    RenderSettings::SetFogStartDistance(10.0f);
    RenderSettings::SetFogEndDistance(45.0f);
    RenderSettings::SetSkybox(Material::CreateSkyboxGradient(
        {0.22f, 0.42f, 0.80f, 1.0f}, {0.78f, 0.84f, 0.92f, 1.0f}, {0.45f, 0.45f, 0.45f, 1.0f}, 1.5f));

    GameObject* cam = GameObject::Create("MainCamera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0.0f, 4.5f, -9.0f});
    cam->GetTransform()->LookAt({0.0f, 0.8f, 2.0f});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetFarClipPlane(200.0f);

    GameObject* sun = GameObject::Create("Directional Light");
    sun->GetTransform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<Light>();
    light->SetColor({1.0f, 0.96f, 0.86f, 1.0f});
    light->SetIntensity(1.0f);

    Primitive("Ground", PrimitiveType::Plane, {0.0f, 0.0f, 20.0f}, {12.0f, 1.0f, 12.0f},
              {0.45f, 0.62f, 0.38f, 1.0f});
    Primitive("RedCube", PrimitiveType::Cube, {-2.5f, 0.5f, 0.0f}, Vector3(1.0f),
              {0.90f, 0.15f, 0.12f, 1.0f});
    Primitive("BlueCube", PrimitiveType::Cube, {2.5f, 0.75f, 1.0f}, Vector3(1.5f),
              {0.15f, 0.35f, 0.90f, 1.0f})
        ->GetTransform()
        ->SetEulerAngles({0.0f, 30.0f, 0.0f});
    Primitive("YellowCube", PrimitiveType::Cube, {-1.0f, 0.4f, 3.5f}, Vector3(0.8f),
              {0.95f, 0.80f, 0.15f, 1.0f});
    Primitive("Sphere", PrimitiveType::Sphere, {1.0f, 0.6f, -2.0f}, Vector3(1.2f),
              {0.95f, 0.95f, 0.95f, 1.0f});
    Primitive("Capsule", PrimitiveType::Capsule, {4.0f, 1.0f, 5.0f}, Vector3(1.0f),
              {0.70f, 0.30f, 0.80f, 1.0f});
    Primitive("Cylinder", PrimitiveType::Cylinder, {-4.5f, 0.75f, 4.0f}, {0.8f, 0.75f, 0.8f},
              {0.2f, 0.75f, 0.7f, 1.0f});
    // A row of far cubes fading into the fog.
    for (int i = 0; i < 6; ++i) {
        const float z = 12.0f + i * 7.0f;
        Primitive("FarCube", PrimitiveType::Cube, {-6.0f + (i % 2) * 12.0f, 1.0f, z}, Vector3(2.0f),
                  {0.85f, 0.35f + 0.1f * i, 0.20f, 1.0f});
    }
    VoxelFigure({0.0f, 0.0f, 0.5f}, {0.20f, 0.70f, 0.30f, 1.0f});
}

}  // namespace engine::render
