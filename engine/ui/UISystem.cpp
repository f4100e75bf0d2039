/*
 * Connects the UI to the application's frame. At frame start it reads input and hands it to the
 * current EventSystem; later steps advance UI animations and bring the canvases up to date.
 * Drawing goes through a contributor registered with the RenderSystem, which appends the canvas
 * geometry to the scene and then gives renderers nested under canvases their place in the order.
 * The draw lists live in lists_ and are rebuilt in place, so a reference from BuildDrawLists shows
 * the latest build.
 */
#include "engine/ui/UISystem.h"

#include "engine/ui/UI.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/DrawListBuilder.h"
#include "engine/ui/detail/UIAnimations.h"

namespace engine::ui {

UISystem* UISystem::Get() {
    Application* app = Application::Current();
    return app ? app->GetSystem<UISystem>() : nullptr;
}

UISystem& UISystem::Install(Application& app) {
    // A repeated call returns the system already installed and registers nothing again.
    if (UISystem* s = app.GetSystem<UISystem>()) return *s;
    CanvasGroup::RegisterAnimatableProperties();
    RectTransform::RegisterAnimatableProperties();
    Graphic::RegisterAnimatableProperties();
    Image::RegisterAnimatableProperties();
    RegisterComponents();
    return app.AddSystem<UISystem>();
}

void UISystem::OnFrameStart() {
    // Tried every frame until a RenderSystem is found, so the renderer need not exist when the UI
    // is installed.
    HookRenderer();
    // Cleared before reading, so typed text, keys and wheel movement from the last frame are not
    // delivered twice.
    frame_.Clear();
    (source_ ? source_ : &engineInput_)->ReadFrame(frame_);
    if (EventSystem* es = EventSystem::Current()) es->ProcessFrame(frame_);
}

void UISystem::HookRenderer() {
    if (render_) return;
    Application* app = Application::Current();
    render_ = app ? app->GetSystem<RenderSystem>() : nullptr;
    if (render_)
        contributorId_ = render_->AddSceneContributor([this](RenderScene& scene) { FillScene(scene); });
}

void UISystem::OnShutdown() {
    // The contributor captures this system by pointer, so it must be removed before the system
    // goes away.
    if (render_) render_->RemoveSceneContributor(contributorId_);
    render_ = nullptr;
}

namespace {

// The draw order of what a renderer nested under a canvas draws: the canvas's sorting order,
// after the canvas's own graphics, ranked among its siblings by the renderer's own order; in
// the overlay pass when the canvas is drawn there.
class NestedRenderers {
public:
    void Place(DrawOrder& order, const void* source) {
        if (!source) return;
        // Consecutive items often share a source, so the last canvas found is remembered and the
        // walk up the parents is skipped. A result of no canvas is remembered too.
        if (source != lastSource_) {
            lastSource_ = source;
            lastCanvas_ = CanvasAbove(static_cast<const GameObject*>(source));
        }
        if (!lastCanvas_) return;
        const Canvas* layer = lastCanvas_->SortingCanvas();
        // Saves the renderer's own order before the next line overwrites it. A renderer with order
        // 3 under a canvas with order 10 ends with sortingOrder 10, subOrder 1 and innerOrder 3.
        order.innerOrder = order.sortingOrder;
        order.sortingOrder = layer->SortingOrder();
        order.subOrder = 1;
        order.overlay = lastCanvas_->InScreenPixels();
    }

private:
    // Canvases always sit on rect transforms, so plain transforms are passed over cheaply.
    static const Canvas* CanvasAbove(const GameObject* object) {
        // The walk starts at the object itself and the nearest canvas decides. If that canvas is
        // inactive the search stops, and the renderer keeps its own order.
        for (const GameObject* g = object; g; g = g->Parent())
            if (AsRectTransform(g->GetTransform()))
                if (const Canvas* c = Canvas::Of(g)) return c->IsActiveAndEnabled() ? c : nullptr;
        return nullptr;
    }
    const void* lastSource_ = nullptr;
    const Canvas* lastCanvas_ = nullptr;
};

}  // namespace

void UISystem::FillScene(RenderScene& scene) {
    const std::vector<CanvasDrawList>& lists = BuildDrawLists();
    if (lists.empty()) return;
    for (const CanvasDrawList& list : lists) {
        Canvas* canvas = list.canvas.Get();
        if (!canvas || list.commands.empty()) continue;
        CanvasDraw draw;
        // Taken before any run is added; the run count below is the growth since this point.
        draw.firstRun = static_cast<std::uint32_t>(scene.canvasRuns.size());
        draw.order.sortingOrder = list.sortingOrder;
        draw.order.overlay = list.mode == RenderMode::ScreenSpaceOverlay;
        draw.layer = canvas->GetGameObject()->Layer();
        if (list.mode == RenderMode::ScreenSpaceCamera) draw.camera = list.camera.Get();
        if (RectTransform* rt = canvas->GetRectTransform())
            draw.center = rt->TransformPoint(Vector3(rt->GetRect().center(), 0.0f));
        // All canvases share the scene's arrays, so each list is shifted by what is already there.
        // With 8 vertices present, a list's index 2 becomes 10; the first index of each run is
        // shifted in the same way by indexBase.
        const auto base = static_cast<std::uint32_t>(scene.canvasVertices.size());
        const auto indexBase = static_cast<std::uint32_t>(scene.canvasIndices.size());
        for (const UIVertex& v : list.vertices)
            scene.canvasVertices.push_back(CanvasVertex{v.position, v.uv, v.color});
        for (std::uint32_t i : list.indices)
            scene.canvasIndices.push_back(base + i);
        for (const UIDrawCommand& c : list.commands)
            scene.canvasRuns.push_back(ScreenMeshRun{c.texture.get(), indexBase + c.firstIndex, c.indexCount,
                                                     c.clipped ? c.clipRect : Rect()});
        draw.runCount = static_cast<std::uint32_t>(scene.canvasRuns.size()) - draw.firstRun;
        scene.canvases.push_back(draw);
    }
    ++scene.canvasSerial;
    NestedRenderers nested;
    for (DrawItem& it : scene.items)
        nested.Place(it.order, it.source);
    for (InstanceBatch& b : scene.batches)
        nested.Place(b.order, b.source);
}

void UISystem::OnAnimate(float) {
    // Both clocks are passed on, so an animation can follow either scaled or unscaled time.
    detail::UIAnimations::Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void UISystem::OnRender() {
    Canvas::ForceUpdateCanvases();
}

const std::vector<CanvasDrawList>& UISystem::BuildDrawLists() {
    // Layout and meshes must be current before the lists are built from them.
    Canvas::ForceUpdateCanvases();
    detail::BuildDrawLists(lists_);
    return lists_;
}

}  // namespace engine::ui
