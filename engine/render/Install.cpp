#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"

namespace engine::render {

RenderSystem& Install(Application& app, RenderMode mode) {
    RenderDeviceOptions o;
    o.mode = mode;
    return Install(app, o);
}

RenderSystem& Install(Application& app, const RenderDeviceOptions& options) {
    RegisterComponents();
    // Input first: it belongs to the start of the frame, before anything reads it.
    if (!app.GetSystem<InputSystem>()) app.AddSystem<InputSystem>();
    if (RenderSystem* existing = app.GetSystem<RenderSystem>()) {
        Log::Warning("render::Install: the application already has a render system");
        return *existing;
    }
    return app.AddSystem<RenderSystem>(options);
}

}  // namespace engine::render
