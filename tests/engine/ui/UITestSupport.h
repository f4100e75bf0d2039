#pragma once
// Shared fixture of the UI tests: an application on the manual clock with the UI system, a
// 1080 x 1920 screen, an event system and an overlay canvas at the reference resolution.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace uitest {

// engine::ui names win (ui::Image, ui::RenderMode); the engine names the tests use are listed.
namespace ui = engine::ui;
using namespace engine::ui;
using engine::Application;
using engine::Camera;
using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Quaternion;
using engine::Ref;
using engine::Screen;
using engine::Sprite;
using engine::Texture2D;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

class UITest : public ::testing::Test {
protected:
    UITest() {
        Screen::Reset();
        Screen::UpdateSize(1080, 1920);
        UISystem::Install(app);
        eventSystemObject = GameObject::Create("EventSystem");
        events = eventSystemObject->AddComponent<EventSystem>();
        canvasObject = CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>();
        canvasObject->AddComponent<GraphicRaycaster>();
    }
    ~UITest() override { Screen::Reset(); }

    RectTransform* Root() const { return canvas->GetRectTransform(); }

    // A rect under `parent` with the given anchors, pivot, position and size.
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin,
                                   Vector2 anchorMax, Vector2 pivot, Vector2 anchored, Vector2 sizeDelta) {
        auto* rt = static_cast<RectTransform*>(CreateUIObject(name, parent)->GetTransform());
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetAnchoredPosition(anchored);
        rt->SetSizeDelta(sizeDelta);
        return rt;
    }

    // A centred image of the given size at `position` (reference units from the canvas centre).
    static Image* MakeImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                            Color color = Color::white) {
        RectTransform* rt =
            MakeRect(name, parent, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), position, size);
        auto* img = rt->GetGameObject()->AddComponent<Image>();
        img->SetColor(color);
        return img;
    }

    // Screen pixel of a canvas point given relative to the canvas centre (scale 1 at 1080 x 1920).
    static Vector2 Px(float x, float y) { return Vector2(540.0f + x, 960.0f + y); }

    void Click(Vector2 at, int id = 0) {
        events->ProcessPointer(id, PointerPhase::Began, at);
        events->ProcessPointer(id, PointerPhase::Ended, at);
    }

    Application app;
    GameObject* eventSystemObject = nullptr;
    EventSystem* events = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

inline void ExpectNear2(Vector2 actual, Vector2 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

}  // namespace uitest
