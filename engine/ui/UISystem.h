#pragma once
// The UI's place in the frame loop. Install once per application:
//
//   engine::ui::UISystem::Install(app);
//
// Frame start: reads input (engine::Input by default: touches with the mouse as finger 0, the
// wheel, typed text, editing keys) and feeds the current event system.
// Installing also lets animation clips drive CanvasGroup alpha ("CanvasGroup" / "alpha").
// Animate step: UI fades and press animations, in real time so they run at time scale 0.
// Render step: fits root canvases to the screen (and camera canvases to their camera's view)
// and runs the layout pass. When the application has a RenderSystem, every canvas layer joins
// its scene as a canvas mesh (overlay canvases in the overlay pass, camera canvases in their
// camera's view, world canvases in every view that sees them), and renderers nested under a
// canvas take that canvas's place in the draw order. Without one (or headless) no draw lists
// are built unless asked for.
#include <vector>

#include "engine/runtime/EngineSystem.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/detail/EngineInputSource.h"

namespace engine {
class Application;
class RenderSystem;
struct RenderScene;
}  // namespace engine

namespace engine::ui {

class UISystem final : public EngineSystem {
public:
    // The current application's UI system, or null when none was installed.
    static UISystem* Get();
    // Adds the system to `app` unless it has one already.
    static UISystem& Install(Application& app);

    void OnFrameStart() override;
    void OnAnimate(float dt) override;
    void OnRender() override;
    void OnShutdown() override;

    // Brings layout up to date and builds the draw lists of every enabled canvas.
    const std::vector<CanvasDrawList>& BuildDrawLists();
    const std::vector<CanvasDrawList>& DrawLists() const { return lists_; }

    // Input comes from here each frame instead of engine::Input (null: back to engine::Input).
    void SetInputSource(IUIInputSource* source) { source_ = source; }
    // Adds this frame's canvas layers to a render scene and places the renderers nested under
    // canvases in their canvas's order.
    void FillScene(RenderScene& scene);

private:
    void HookRenderer();

    std::vector<CanvasDrawList> lists_;
    IUIInputSource* source_ = nullptr;
    detail::EngineInputSource engineInput_;
    UIInputFrame frame_;
    RenderSystem* render_ = nullptr;
    int contributorId_ = 0;
};

}  // namespace engine::ui
