// CPU cost of the UI on a screen of 500 elements (100 rows of an icon, a name, a value, a
// button and its label in nested layout groups under a scroll view): the layout pass, building
// the draw lists (with cached meshes and with every mesh rebuilt), a headless frame, and a
// pointer press and release.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UI.h"

namespace {

using namespace engine;
namespace ui = engine::ui;

// Each benchmark constructs one of these before its timing loop, so building the tree is not
// measured. The constructor creates the canvas, the scroll view and the rows, then runs one frame.
// The raw pointers are borrowed: nothing in this struct deletes what they point to.
struct Screen500 {
    Application app;
    ui::UISystem* system = nullptr;
    ui::RectTransform* content = nullptr;
    std::vector<ui::Graphic*> graphics;
    // Counts graphics, not objects: five per row (two images and three texts), so 100 rows give
    // 500.
    int elements = 0;

    Screen500() {
        // Sets a portrait screen before the canvas exists; the pointer benchmark's position (900,
        // 1800) lies inside it.
        Screen::UpdateSize(1080, 1920);
        system = &ui::UISystem::Install(app);
        GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        GameObject* canvas = ui::CreateUIObject("Canvas");
        canvas->AddComponent<ui::Canvas>();
        canvas->AddComponent<ui::CanvasScaler>();
        canvas->AddComponent<ui::GraphicRaycaster>();
        // Anchors from 0 to 1 with a zero size delta make the view exactly as large as the canvas.
        auto* view = Rect("View", canvas->GetTransform(), Vector2(0), Vector2(1));
        view->GetGameObject()->AddComponent<ui::RectMask2D>();
        // Both anchors have y = 1 and the pivot's y is 1 as well, so the content hangs from one
        // edge of the view at full width, and a change of height moves only its far edge.
        content = Rect("Content", view, Vector2(0, 1), Vector2(1, 1));
        content->SetPivot(Vector2(0.5f, 1.0f));
        auto* column = content->GetGameObject()->AddComponent<ui::VerticalLayoutGroup>();
        column->SetSpacing(8);
        // Rows keep their preferred height of 90 instead of sharing out spare space. The rows and
        // gaps come to 100 * 90 + 99 * 8 = 9792 units, which the size fitter turns into the
        // content's height.
        column->SetChildForceExpandHeight(false);
        content->GetGameObject()->AddComponent<ui::ContentSizeFitter>()->SetVerticalFit(
            ui::ContentSizeFitter::FitMode::PreferredSize);
        auto* scroll = view->GetGameObject()->AddComponent<ui::ScrollRect>();
        scroll->SetContent(content);
        for (int i = 0; i < 100; ++i)
            AddRow(i);
        // One frame and one draw list build run here, so that work needed only the first time
        // falls outside the timed loops.
        app.Step();
        system->BuildDrawLists();
    }

    // The cast relies on CreateUIObject giving its object a RectTransform. With the default
    // anchors, which coincide, the zero size delta leaves an empty rectangle for the parent's
    // layout group to size; with stretched anchors it means "same size as the parent".
    static ui::RectTransform* Rect(const std::string& name, Transform* parent, Vector2 amin = Vector2(0.5f),
                                   Vector2 amax = Vector2(0.5f)) {
        auto* rt = static_cast<ui::RectTransform*>(ui::CreateUIObject(name, parent)->GetTransform());
        rt->SetAnchors(amin, amax);
        rt->SetSizeDelta(Vector2(0.0f));
        return rt;
    }

    // The horizontal group arranges four children: icon, name, value and button. The label is a
    // child of the button, so it follows the button through its anchors and takes no slot in the
    // row.
    void AddRow(int i) {
        ui::RectTransform* row = Rect("Row", content);
        auto* line = row->GetGameObject()->AddComponent<ui::HorizontalLayoutGroup>();
        line->SetSpacing(10);
        line->SetPadding(ui::RectOffset{10, 10, 5, 5});
        row->GetGameObject()->AddComponent<ui::LayoutElement>()->SetPreferredHeight(90);
        // Every graphic must go through here: the rebuilt-mesh benchmark dirties exactly what is
        // in the list, and the counter reports the elements.
        auto add = [&](ui::Graphic* g) {
            graphics.push_back(g);
            ++elements;
        };
        ui::RectTransform* icon = Rect("Icon", row);
        icon->GetGameObject()->AddComponent<ui::LayoutElement>()->SetPreferredWidth(80);
        add(icon->GetGameObject()->AddComponent<ui::Image>());
        ui::RectTransform* name = Rect("Name", row);
        auto* nameText = name->GetGameObject()->AddComponent<ui::Text>();
        nameText->SetFontSize(36);
        nameText->SetText("Item number " + std::to_string(i));
        add(nameText);
        ui::RectTransform* value = Rect("Value", row);
        auto* valueText = value->GetGameObject()->AddComponent<ui::Text>();
        valueText->SetFontSize(36);
        // The text differs by row, from "0 coins" to "3663 coins" (99 * 37), so text lengths vary
        // as well.
        valueText->SetText(std::to_string(i * 37) + " coins");
        add(valueText);
        ui::RectTransform* button = Rect("Button", row);
        button->GetGameObject()->AddComponent<ui::LayoutElement>()->SetPreferredWidth(200);
        add(button->GetGameObject()->AddComponent<ui::Image>());
        button->GetGameObject()->AddComponent<ui::Button>();
        ui::RectTransform* label = Rect("Label", button, Vector2(0), Vector2(1));
        auto* labelText = label->GetGameObject()->AddComponent<ui::Text>();
        labelText->SetFontSize(32);
        labelText->SetAlignment(ui::TextAnchor::MiddleCenter);
        labelText->SetText("Buy");
        add(labelText);
    }
};

// Marks the content again in each iteration, so that every pass has a rebuild to do. The cost of
// marking is therefore part of the measured time.
void BM_LayoutPass(benchmark::State& state) {
    Screen500 s;
    for (auto _ : state) {
        ui::LayoutRebuilder::MarkLayoutForRebuild(s.content);
        ui::LayoutRebuilder::PerformUpdate();
    }
    state.counters["elements"] = s.elements;
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

// Dirties nothing between iterations, so meshes built by the fixture can be reused. Compare with
// the rebuilt variant to see what the meshes cost.
void BM_DrawListsCachedMeshes(benchmark::State& state) {
    Screen500 s;
    std::size_t vertices = 0;
    for (auto _ : state) {
        const auto& lists = s.system->BuildDrawLists();
        // Counts the first list only; the check keeps an empty result from being indexed.
        vertices = lists.empty() ? 0 : lists[0].vertices.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["elements"] = s.elements;
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_DrawListsCachedMeshes)->Unit(benchmark::kMicrosecond);

// Marks all 500 graphics before each build. The marking loop is timed too, so the gap to the
// cached variant is mesh building plus 500 SetVerticesDirty calls.
void BM_DrawListsRebuiltMeshes(benchmark::State& state) {
    Screen500 s;
    for (auto _ : state) {
        for (ui::Graphic* g : s.graphics)
            g->SetVerticesDirty();
        benchmark::DoNotOptimize(s.system->BuildDrawLists().size());
    }
    state.counters["elements"] = s.elements;
}
BENCHMARK(BM_DrawListsRebuiltMeshes)->Unit(benchmark::kMicrosecond);

// Steps the application and then builds the lists, the same order as in the fixture, without
// changing any element itself.
void BM_HeadlessFrameWithDrawLists(benchmark::State& state) {
    Screen500 s;
    for (auto _ : state) {
        s.app.Step();
        benchmark::DoNotOptimize(s.system->BuildDrawLists().size());
    }
}
BENCHMARK(BM_HeadlessFrameWithDrawLists)->Unit(benchmark::kMicrosecond);

// Sends both phases for pointer 0 at one position, so each iteration ends with the pointer
// released and the next starts from the same situation. The event system must be fetched after the
// fixture has created it.
void BM_PointerPressAndRelease(benchmark::State& state) {
    Screen500 s;
    ui::EventSystem* es = ui::EventSystem::Current();
    for (auto _ : state) {
        es->ProcessPointer(0, ui::PointerPhase::Began, Vector2(900, 1800));
        es->ProcessPointer(0, ui::PointerPhase::Ended, Vector2(900, 1800));
    }
}
BENCHMARK(BM_PointerPressAndRelease)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
