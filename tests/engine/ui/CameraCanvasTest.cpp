// Canvases placed through a camera: a screen-space camera canvas stands in its camera's world,
// so the camera's conversions, RectTransformUtility and pointer hits agree on where each element
// is; a world-space canvas rasterises its text at the size it is seen.
#include <gtest/gtest.h>

#include <cmath>

#include "UITestSupport.h"
#include "engine/base/QuaternionMath.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

class Clicks : public UIBehaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

Clicks* Counter(Image* img) {
    return img->GetGameObject()->AddComponent<Clicks>();
}

struct CameraSetup {
    const char* name;
    Vector3 position;
    Vector3 euler;  // degrees
    bool orthographic;
    float fovOrSize;  // field of view (degrees) or orthographic half height
    engine::Rect viewport;
    float planeDistance;
    engine::Vector2Int screen;
};

class CameraCanvasTest : public UITest, public ::testing::WithParamInterface<CameraSetup> {
protected:
    Camera* MakeUiCamera(const CameraSetup& s) {
        Screen::UpdateSize(s.screen.x, s.screen.y);
        GameObject* g = GameObject::Create("UICamera");
        g->GetTransform()->SetPosition(s.position);
        g->GetTransform()->SetEulerAngles(s.euler);
        auto* cam = g->AddComponent<Camera>();
        cam->SetOrthographic(s.orthographic);
        if (s.orthographic)
            cam->SetOrthographicSize(s.fovOrSize);
        else
            cam->SetFieldOfView(s.fovOrSize);
        cam->SetRect(s.viewport);
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(cam);
        canvas->SetPlaneDistance(s.planeDistance);
        Canvas::ForceUpdateCanvases();
        return cam;
    }
};

// An element placed through the UI camera lands on the pixel that camera says, and back.
TEST_P(CameraCanvasTest, ElementsLandOnThePixelsTheCameraGives) {
    const CameraSetup& s = GetParam();
    Image* img = MakeImage("panel", Root(), Vector2(200, -300), Vector2(100, 80));
    Clicks* clicks = Counter(img);
    Camera* cam = MakeUiCamera(s);
    const float scale = canvas->ScaleFactor();
    const engine::Rect px = cam->PixelRect();
    // The canvas fills the camera's view at the plane distance.
    ExpectNear2(Root()->SizeDelta(), Vector2(px.width, px.height) / scale, 1e-2f);
    RectTransform* rt = img->GetRectTransform();
    const Vector3 centre = rt->TransformPoint(Vector3(rt->GetRect().center(), 0.0f));
    const Vector2 expected = px.center() + Vector2(200, -300) * scale;

    const Vector3 onScreen = cam->WorldToScreenPoint(centre);
    ExpectNear2(Vector2(onScreen), expected, 0.05f);
    EXPECT_NEAR(onScreen.z, s.planeDistance, 1e-3f * s.planeDistance);
    ExpectNear2(RectTransformUtility::WorldToScreenPoint(cam, centre), expected, 0.05f);
    const Vector3 back = cam->ScreenToWorldPoint(Vector3(expected, s.planeDistance));
    EXPECT_LT(glm::length(back - centre), 1e-3f * s.planeDistance);

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rt, expected + Vector2(10, 6) * scale, cam, local));
    ExpectNear2(local, Vector2(10, 6), 0.05f);
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(rt, expected + Vector2(45, 0) * scale, cam));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(rt, expected + Vector2(55, 0) * scale, cam));
    const engine::Rect pixels = RectTransformUtility::PixelAdjustRect(rt);
    EXPECT_NEAR(pixels.width, 100 * scale, 0.05f);
    EXPECT_NEAR(pixels.height, 80 * scale, 0.05f);

    // Pointers hit it through the camera: on the panel, and just beside it.
    EXPECT_EQ(canvas->EventCamera(), cam);
    Click(expected + Vector2(40, 30) * scale);
    EXPECT_EQ(clicks->clicks, 1);
    Click(expected + Vector2(60, 0) * scale);
    EXPECT_EQ(clicks->clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Setups, CameraCanvasTest,
    ::testing::Values(
        CameraSetup{"Perspective", {0, 0, -10}, {0, 0, 0}, false, 60.0f, {0, 0, 1, 1}, 100.0f, {1080, 1920}},
        CameraSetup{
            "TurnedAndMoved", {3, 2, 1}, {20, -35, 10}, false, 40.0f, {0, 0, 1, 1}, 5.0f, {1080, 1920}},
        CameraSetup{"Orthographic", {0, 1, -4}, {0, 90, 0}, true, 5.0f, {0, 0, 1, 1}, 10.0f, {1080, 1920}},
        CameraSetup{
            "RightHalfViewport", {0, 0, 0}, {0, 0, 0}, false, 60.0f, {0.5f, 0, 0.5f, 1}, 50.0f, {1080, 1920}},
        CameraSetup{"HalfSizeScreen", {0, 0, 0}, {0, 0, 0}, false, 60.0f, {0, 0, 1, 1}, 100.0f, {540, 960}}),
    [](const ::testing::TestParamInfo<CameraSetup>& info) { return std::string(info.param.name); });

TEST_F(UITest, CameraCanvasWithoutACameraStaysInScreenPixels) {
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    Image* img = MakeImage("panel", Root(), Vector2(100, 0), Vector2(100, 100));
    Clicks* clicks = Counter(img);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->EffectiveRenderMode(), RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->EventCamera(), nullptr);
    ExpectNear2(Vector2(img->GetRectTransform()->Position()), Px(100, 0));
    Click(Px(100, 0));
    EXPECT_EQ(clicks->clicks, 1);
}

// Masks of a camera canvas clip in the pixels its camera draws, for drawing and for pointers.
TEST_F(UITest, CameraCanvasMasksClipInTheCamerasPixels) {
    GameObject* g = GameObject::Create("UICamera");
    g->GetTransform()->SetPosition(Vector3(5, 0, 0));
    auto* cam = g->AddComponent<Camera>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(20.0f);
    Image* window = MakeImage("window", Root(), Vector2(0), Vector2(200, 200));
    window->GetGameObject()->AddComponent<Mask>();
    Image* inside = MakeImage("content", window->GetRectTransform(), Vector2(150, 0), Vector2(200, 100));
    Clicks* clicks = Counter(inside);
    const auto& lists = app.GetSystem<UISystem>()->BuildDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].camera.Get(), cam);
    bool sawClip = false;
    for (const UIDrawCommand& c : lists[0].commands) {
        if (!c.clipped) continue;
        sawClip = true;
        EXPECT_NEAR(c.clipRect.x, 440.0f, 0.05f);
        EXPECT_NEAR(c.clipRect.y, 860.0f, 0.05f);
        EXPECT_NEAR(c.clipRect.width, 200.0f, 0.05f);
        EXPECT_NEAR(c.clipRect.height, 200.0f, 0.05f);
    }
    EXPECT_TRUE(sawClip);
    Click(Px(90, 0));  // the content inside the window
    EXPECT_EQ(clicks->clicks, 1);
    Click(Px(150, 0));  // the content, but outside the window's mask
    EXPECT_EQ(clicks->clicks, 1);
}

// Text on a world-space canvas is rasterised at the pixels one canvas unit covers on screen,
// in half powers of two: nearer means sharper glyphs, and small moves change nothing.
TEST_F(UITest, WorldCanvasTextFollowsItsSizeOnScreen) {
    GameObject* camObject = GameObject::Create("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();  // 60 degrees over 1920 pixels
    GameObject* sign = CreateUIObject("Sign");
    auto* world = sign->AddComponent<Canvas>();
    world->SetRenderMode(RenderMode::WorldSpace);
    world->SetWorldCamera(cam);
    auto* rt = static_cast<RectTransform*>(sign->GetTransform());
    rt->SetSizeDelta(Vector2(200, 50));
    rt->SetLocalScale(Vector3(0.01f));
    auto* label = static_cast<RectTransform*>(CreateUIObject("label", rt)->GetTransform());
    label->SetSizeDelta(Vector2(200, 50));
    auto* text = label->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetText("HP");
    struct Case {
        float distance;
        float pixelsPerUnit;  // 1920 / (2 d tan 30) * 0.01, to the nearest half power of two
    };
    const Case cases[] = {{10.0f, std::sqrt(2.0f)},
                          {11.0f, std::sqrt(2.0f)},
                          {20.0f, std::sqrt(0.5f)},
                          {40.0f, std::pow(2.0f, -1.5f)},
                          {1.0f, 4.0f}};
    for (const Case& c : cases) {
        rt->SetPosition(Vector3(0, 0, c.distance));
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(world->TextPixelsPerUnit(), c.pixelsPerUnit, 1e-4f) << c.distance;
        const float height = text->PreferredHeight();
        EXPECT_GT(height, 20.0f) << "glyphs keep their size in canvas units at " << c.distance;
        EXPECT_LT(height, 50.0f) << c.distance;
    }
    // Behind the camera nothing is seen: the last scale stays.
    rt->SetPosition(Vector3(0, 0, -5));
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(world->TextPixelsPerUnit(), 4.0f, 1e-4f);
}

}  // namespace
}  // namespace uitest
