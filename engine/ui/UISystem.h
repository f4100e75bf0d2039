#pragma once
// The UI's place in the frame loop. Install once per application:
//
//   engine::ui::UISystem::Install(app);
//
// Frame start: reads the input source (when one is set) and feeds the current event system.
// Animate step: UI fades and press animations, in real time so they run at time scale 0.
// Render step: fits root canvases to the screen, runs the layout pass. The renderer then asks
// for BuildDrawLists(); without a renderer no draw lists are built.
#include <vector>

#include "engine/runtime/EngineSystem.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIInput.h"

namespace engine {
class Application;
}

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

    // Brings layout up to date and builds the draw lists of every enabled canvas.
    const std::vector<CanvasDrawList>& BuildDrawLists();
    const std::vector<CanvasDrawList>& DrawLists() const { return lists_; }

    // Input comes from here each frame (the input module); null stops reading.
    void SetInputSource(IUIInputSource* source) { source_ = source; }
    IUIInputSource* InputSource() const { return source_; }

private:
    std::vector<CanvasDrawList> lists_;
    IUIInputSource* source_ = nullptr;
    UIInputFrame frame_;
};

}  // namespace engine::ui
