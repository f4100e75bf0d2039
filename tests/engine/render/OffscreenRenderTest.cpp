#include "engine/render/CameraMath.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderDevice.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(OffscreenRender, Smoke) {
    RenderDeviceOptions o;
    o.mode = RenderMode::Offscreen;
    o.width = 64;
    o.height = 64;
    o.noFallback = true;
    auto r = RenderDevice::Create(o);
    if (!r) GTEST_SKIP() << "no OpenGL context";
    CameraLens lens;
    CameraProjection cam(lens, {0, 0, -3}, glm::quat(1, 0, 0, 0), glm::vec2(64, 64));
    RenderView v;
    v.view = cam.WorldToCameraMatrix();
    v.projection = cam.ProjectionMatrix();
    v.position = cam.Position();
    v.pixelRect = cam.PixelRect();
    v.clearFlags = CameraClearFlags::SolidColor;
    v.backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    Material red;
    red.SetColor({1, 0, 0, 1});
    RenderScene s;
    s.items.push_back({MeshPrimitives::Shared(PrimitiveType::Cube).get(), &red, glm::mat4(1.0f)});
    s.lights.push_back({{0, 0, 1}, {1, 1, 1}, 1});
    r->BeginFrame();
    r->DrawView(v, s);
    Image img = r->ReadPixels();
    r->EndFrame();
    auto c = img.Pixel(32, 32);
    auto k = img.Pixel(0, 0);
    printf("centre %d %d %d corner %d %d %d\n", c.r, c.g, c.b, k.r, k.g, k.b);
}
