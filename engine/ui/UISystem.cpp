#include "engine/ui/UISystem.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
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
    return app.AddSystem<UISystem>();
}

void UISystem::OnFrameStart() {
    if (!source_) return;
    frame_.Clear();
    source_->ReadFrame(frame_);
    if (EventSystem* es = EventSystem::Current()) es->ProcessFrame(frame_);
}

void UISystem::OnAnimate(float) { detail::UIAnimations::Tick(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void UISystem::OnRender() { Canvas::ForceUpdateCanvases(); }

const std::vector<CanvasDrawList>& UISystem::BuildDrawLists() {
    Canvas::ForceUpdateCanvases();
    detail::BuildDrawLists(lists_);
    return lists_;
}

}  // namespace engine::ui
