// The window path (SDL2 window + GL context + swap + SDL's event queue), exercised without a
// display through SDL's own offscreen video driver asked for by name.
#include "engine/input/InputState.h"
#include "engine/input/detail/SdlEventPump.h"
#include "engine/render/CameraMath.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(WindowRender, WindowDrawsPresentsAndFeedsItsEventsToInput) {
    // Keep a context of our own first: the GL driver then stays loaded for the whole process.
    RenderDeviceOptions off;
    off.mode = RenderMode::Offscreen;
    off.noFallback = true;
    auto keep = RenderDevice::Create(off);
    if (!keep) GTEST_SKIP() << "no OpenGL context could be created at all: window path not checked";

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    RenderDeviceOptions o;
    o.mode = RenderMode::Windowed;
    o.width = 48;
    o.height = 80;
    o.noFallback = true;
    auto window = RenderDevice::Create(o);
    unsetenv("SDL_VIDEODRIVER");
    if (!window) GTEST_SKIP() << "SDL's offscreen video driver cannot make a GL window here";
    EXPECT_EQ(window->Mode(), RenderMode::Windowed);
    EXPECT_EQ(window->Size(), Vector2Int(48, 80));

    const CameraProjection p({}, {0, 0, -3}, Quaternion(1, 0, 0, 0), {48, 80});
    RenderView v;
    v.view = p.WorldToCameraMatrix();
    v.projection = p.ProjectionMatrix();
    v.pixelRect = p.PixelRect();
    v.clearFlags = CameraClearFlags::SolidColor;
    v.backgroundColor = Color(0, 0, 1, 1);
    Material red(ShaderKind::Unlit);
    red.SetColor(Color::red);
    RenderScene s;
    DrawItem d;
    d.mesh = MeshPrimitives::Shared(PrimitiveType::Cube).get();
    d.material = &red;
    s.items.push_back(d);
    window->BeginFrame();
    window->DrawView(v, s);
    const Image img = window->ReadPixels();
    window->EndFrame();
    ASSERT_EQ(img.Width(), 48);
    EXPECT_EQ(img.Pixel(24, 40), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(img.Pixel(0, 0), glm::u8vec4(0, 0, 255, 255));

    // A click at the window's top-left pixel arrives at the bottom-left-based top edge.
    InputState state;
    input::detail::SdlEventPump pump(state);
    ASSERT_TRUE(input::detail::SdlEventPump::Available());
    pump.Pump({});  // drain what the window announced about itself
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    e.button.x = 0;
    e.button.y = 0;
    SDL_PushEvent(&e);
    pump.Pump({});
    state.BeginFrame();
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    EXPECT_EQ(state.MousePosition(), Vector3(0.5f, 79.5f, 0.0f));
}
