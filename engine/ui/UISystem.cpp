#include "engine/ui/UISystem.h"

#include "engine/ui/UI.h"

#include "engine/base/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/detail/DrawListBuilder.h"
#include "engine/ui/detail/UIAnimations.h"

namespace engine::ui {

UISystem* UISystem::Get() {
    Application* app = Application::Current();
    return app ? app->GetSystem<UISystem>() : nullptr;
}

UISystem& UISystem::Install(Application& app) {
    if (UISystem* s = app.GetSystem<UISystem>()) return *s;
    CanvasGroup::RegisterAnimatableProperties();
    RegisterComponents();
    return app.AddSystem<UISystem>();
}

void UISystem::OnFrameStart() {
    HookRenderer();
    frame_.Clear();
    (source_ ? source_ : &engineInput_)->ReadFrame(frame_);
    if (EventSystem* es = EventSystem::Current()) es->ProcessFrame(frame_);
}

void UISystem::HookRenderer() {
    if (render_) return;
    Application* app = Application::Current();
    render_ = app ? app->GetSystem<RenderSystem>() : nullptr;
    if (render_) overlayId_ = render_->AddMeshOverlay([this](ScreenMesh& mesh) { FillScreenMesh(mesh); });
}

void UISystem::OnShutdown() {
    if (render_) render_->RemoveOverlay(overlayId_);
    render_ = nullptr;
}

void UISystem::FillScreenMesh(ScreenMesh& mesh) {
    for (const CanvasDrawList& list : BuildDrawLists()) {
        if (list.mode == RenderMode::WorldSpace) {
            if (!warnedWorldSpace_)
                Log::Warning(
                    "UI: world-space canvases are laid out and hit, but not drawn by the renderer yet");
            warnedWorldSpace_ = true;
            continue;
        }
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        const auto indexBase = static_cast<std::uint32_t>(mesh.indices.size());
        for (const UIVertex& v : list.vertices)
            mesh.vertices.push_back(ScreenVertex{Vector2(v.position), v.uv, v.color});
        for (std::uint32_t i : list.indices)
            mesh.indices.push_back(base + i);
        for (const UIDrawCommand& c : list.commands)
            mesh.runs.push_back(ScreenMeshRun{c.texture.get(), indexBase + c.firstIndex, c.indexCount,
                                              c.clipped ? c.clipRect : Rect()});
    }
}

void UISystem::OnAnimate(float) {
    detail::UIAnimations::Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void UISystem::OnRender() {
    Canvas::ForceUpdateCanvases();
}

const std::vector<CanvasDrawList>& UISystem::BuildDrawLists() {
    Canvas::ForceUpdateCanvases();
    detail::BuildDrawLists(lists_);
    return lists_;
}

}  // namespace engine::ui
