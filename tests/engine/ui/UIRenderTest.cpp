// The UI drawn by the offscreen renderer over the scene: colours, clipping and glyphs land on
// the right pixels, and the sample screen is written as a PNG (ui-sample-screen.png in the
// build folder) for a person to look at. Skipped where no OpenGL context can be made.
#include <gtest/gtest.h>

#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UI.h"
#include "support/TestOutput.h"

namespace {

using namespace engine;
namespace ui = engine::ui;

class UIRender : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        RenderDeviceOptions o;
        o.mode = RenderMode::Offscreen;
        o.width = 540;
        o.height = 960;
        o.noFallback = true;
        render = &render::Install(app, o);
        if (render->Mode() != RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
        ui::UISystem::Install(app);
    }
    void TearDown() override { Screen::Reset(); }

    Image Capture() {
        Image picture;
        render->CaptureNextFrame([&](const Image& img) { picture = img; });
        app.Step();
        return picture;
    }

    Application app;
    RenderSystem* render = nullptr;
};

bool Near(glm::u8vec4 p, int r, int g, int b, int tol = 8) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}

TEST_F(UIRender, ImagesAndTextLandOnTheirPixels) {
    GameObject* canvasObject = ui::CreateUIObject("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    canvasObject->AddComponent<ui::CanvasScaler>();  // 540 x 960 screen: scale 0.5
    Transform* root = canvasObject->GetTransform();
    auto make = [&](Vector2 pos, Vector2 size, Color c) {
        auto* rt = static_cast<ui::RectTransform*>(ui::CreateUIObject("img", root)->GetTransform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        auto* img = rt->GetGameObject()->AddComponent<ui::Image>();
        img->SetColor(c);
        return img;
    };
    make(Vector2(-200, 0), Vector2(200, 200), Color::red);
    ui::Image* half = make(Vector2(200, 0), Vector2(200, 200), Color::blue);
    half->SetType(ui::Image::Type::Filled);
    half->SetFillMethod(ui::Image::FillMethod::Horizontal);
    half->SetFillAmount(0.5f);
    auto* label = static_cast<ui::RectTransform*>(ui::CreateUIObject("label", root)->GetTransform());
    label->SetSizeDelta(Vector2(600, 200));
    label->SetAnchoredPosition(Vector2(0, 500));
    auto* text = label->GetGameObject()->AddComponent<ui::Text>();
    text->SetFontSize(120);
    text->SetColor(Color::green);
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    text->SetText("奖金");

    const Image picture = Capture();
    ASSERT_FALSE(picture.Empty());
    // Canvas units are half a pixel: the red square spans pixels 120..220 across, 430..530 up.
    EXPECT_TRUE(Near(picture.Pixel(125, 480), 255, 0, 0));
    EXPECT_TRUE(Near(picture.Pixel(215, 525), 255, 0, 0));
    EXPECT_TRUE(Near(picture.Pixel(115, 480), 0, 0, 0));
    EXPECT_TRUE(Near(picture.Pixel(225, 480), 0, 0, 0));
    // The blue fill covers the left half of its square (320..420) only.
    EXPECT_TRUE(Near(picture.Pixel(325, 480), 0, 0, 255));
    EXPECT_TRUE(Near(picture.Pixel(365, 480), 0, 0, 255));
    EXPECT_TRUE(Near(picture.Pixel(375, 480), 0, 0, 0));
    // Green glyph ink somewhere in the label's box.
    int green = 0;
    for (int y = 680; y < 780; ++y)
        for (int x = 170; x < 370; ++x)
            if (Near(picture.Pixel(x, y), 0, 255, 0, 60)) ++green;
    EXPECT_GT(green, 200);
}

TEST_F(UIRender, SampleScreenIsDrawnAndWritten) {
    render::BuildTestScene();
    ui::BuildTestScreen();
    app.RunFrames(2);
    const Image picture = Capture();
    ASSERT_FALSE(picture.Empty());
    EXPECT_TRUE(picture.WritePng(test::OutputFile("ui-sample-screen.png")));
    // The title bar's dark blue fills the top rows.
    EXPECT_TRUE(Near(picture.Pixel(20, 960 - 20), 41, 51, 82, 12));
}

}  // namespace

// A translucent image blends its colour into the frame, and the picture of the frame stays
// opaque (its alpha channel is not the blend's leftover).
TEST_F(UIRender, TranslucentImageBlendsAndThePictureStaysOpaque) {
    GameObject* canvasObject = ui::CreateUIObject("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    auto* rt = static_cast<ui::RectTransform*>(
        ui::CreateUIObject("shade", canvasObject->GetTransform())->GetTransform());
    rt->SetSizeDelta(Vector2(200, 200));
    rt->GetGameObject()->AddComponent<ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    const Image picture = Capture();
    ASSERT_FALSE(picture.Empty());
    const glm::u8vec4 p = picture.Pixel(270, 480);
    EXPECT_TRUE(Near(p, 128, 128, 128, 4));
    EXPECT_EQ(p.a, 255);
}
