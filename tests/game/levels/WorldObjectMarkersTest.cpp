// Markers over the 3D view, from the game's marker templates: a level with a transform connector,
// its camera rig holding a real camera at the origin looking along +Z (60 degrees, 1080 x 1920),
// and the markers screen part under an overlay canvas. The table moves the target and checks
// where the marker goes, whether it sticks to the border, where its arrow points and whether it
// shows. The picture test draws a target off screen to the right offscreen at half of 1080 x
// 1920 and checks the marker at the border with its arrow toward the target (written as
// world-object-marker.png in the test output); it is skipped where no OpenGL context can be made.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Render.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UI.h"
#include "game/GameTypes.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/camera/CameraController.h"
#include "game/levels/CommonLevelsManager.h"
#include "game/levels/WorldObjectConnectorUi.h"
#include "support/TempDataFolder.h"
#include "support/TestOutput.h"

using namespace Quorvin;
using engine::GameObject;
using engine::Vector3;
namespace ui = engine::ui;

namespace {

// A level that hands out its one transform connector.
class MarkedLevel : public CommonLevel {
public:
    IWorldObjectConnector* FindWorldObjectConnector(const std::string& type) const override {
        TransformWorldObjectConnector* c = connector.Get();
        return c && c->Type() == type ? c : nullptr;
    }
    engine::Ref<TransformWorldObjectConnector> connector;
};

// The levels manager with a level put in place by the test.
class MarkerLevels : public CommonLevelsManager {
public:
    void Use(CommonLevel* level) { _currentLevel = level; }
};

using Marker = TransformWorldObjectConnectorUiElement;
using Markers = TransformWorldObjectConnectorUiController;

constexpr float kBorder = 90.0f;
constexpr float kHideDistance = 2.5f;

class MarkersTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuidMapper::Reset();
        RegisterGameTypes();
        engine::RegisterEngineComponents();
    }
    void TearDown() override {
        GuidMapper::Reset();
        engine::Screen::Reset();
    }

    // The scene: devices, the levels manager, a level with a rig, camera and connector, and an
    // overlay canvas of the 1080 x 1920 layout.
    void Build(engine::Application& app, int width, int height, bool withLevel = true) {
        engine::DeviceOptions options;
        engine::devices::Install(app, options);
        ui::UISystem::Install(app);
        engine::Screen::UpdateSize(width, height);
        GameObject* cam = GameObject::Create("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0.1f, 0.12f, 0.3f, 1.0f));
        levels = GameObject::Create("CommonLevelsManager")->AddComponent<MarkerLevels>();
        ASSERT_EQ(CommonLevelsManager::Instance(), levels);
        if (withLevel) {
            GameObject* arena = GameObject::Create("Arena");
            level = arena->AddComponent<MarkedLevel>();
            auto* rig = GameObject::Create("Rig")->AddComponent<CameraController>();
            rig->currentCamera = camera;
            level->_cameraController = rig;
            level->connector = arena->AddComponent<TransformWorldObjectConnector>();
            levels->Use(level);
        }
        GameObject* canvasObject = ui::CreateUIObject("Canvas");
        canvasObject->AddComponent<ui::Canvas>();
        canvasObject->AddComponent<ui::CanvasScaler>();
        GameObject* prefab = engine::Resources::Load<GameObject>("UI/Markers/WorldObjectMarkers");
        ASSERT_NE(prefab, nullptr);
        GameObject* copy = engine::Instantiate(prefab, canvasObject->GetTransform());
        markers = copy->GetComponent<Markers>();
        ASSERT_NE(markers, nullptr);
        ASSERT_NE(markers->_elementPrefab, nullptr);
        app.Step();  // the canvas fits the screen
    }
    WorldObjectConnectorTransformTarget* Target(const Vector3& at) {
        GameObject* object = GameObject::Create("Target");
        object->GetTransform()->SetPosition(at);
        return object->AddComponent<WorldObjectConnectorTransformTarget>();
    }
    static engine::Vector2 PointOf(const Marker* m) {
        const Vector3 p = m->_targetPoint->Position();
        return {p.x, p.y};
    }
    static bool Shows(const Marker* m) { return m->_activitySwitcher.enabledGameObjects[0]->ActiveSelf(); }
    static bool ArrowShows(const Marker* m) { return m->_arrowPoint->GetGameObject()->ActiveInHierarchy(); }
    static float ArrowAngle(const Marker* m) {
        float a = m->_arrowPoint->LocalEulerAngles().z;
        return a < 0.0f ? a + 360.0f : a;
    }

    test::TempDataFolder data;
    engine::Camera* camera = nullptr;
    MarkerLevels* levels = nullptr;
    MarkedLevel* level = nullptr;
    Markers* markers = nullptr;
};

TEST_F(MarkersTest, MarkerFollowsItsTargetOnAndOffScreenBehindAndNear) {
    engine::Application app;
    ASSERT_NO_FATAL_FAILURE(Build(app, 1080, 1920));
    WorldObjectConnectorTransformTarget* target = Target({0, 0, 10});
    level->connector->AddTarget(target);
    markers->Show();
    ASSERT_EQ(markers->Markers().size(), 1u);
    Marker* marker = markers->Markers()[0];
    EXPECT_EQ(marker->Target(), target);
    // The table's numbers do not depend on the template's tuning.
    marker->_borderSize = kBorder;
    marker->_distanceToHideTarget = kHideDistance;

    struct Case {
        const char* name;
        Vector3 at;
        bool canBeOffscreen;
        engine::Vector2 point;  // pixels
        bool offscreen;
        float arrow;  // degrees, when off screen
        bool shows;
    };
    const float w = 1080.0f, h = 1920.0f;
    // 2.887 to the left at 10 ahead projects to x = 60, inside the border strip. Behind the camera,
    // a target 3 to the right at 10 back projects mirrored to x = 42 (> 0), one 10 to the right
    // to x < 0.
    const Case cases[] = {
        {"in view", {0, 0, 10}, true, {w / 2, h / 2}, false, 0, true},
        {"in view, off centre", {1, 2, 10}, true, {}, false, 0, true},
        {"right of the view", {20, 0, 10}, true, {w - kBorder, h / 2}, true, 0, true},
        {"above the view", {0, 30, 10}, true, {w / 2, h - kBorder}, true, 90, true},
        {"left of the view", {-20, 0, 10}, true, {kBorder, h / 2}, true, 180, true},
        {"below the view", {0, -30, 10}, true, {w / 2, kBorder}, true, 270, true},
        {"up and to the right", {40, 60, 10}, true, {w - kBorder, h - kBorder}, true, -1, true},
        {"in view, inside the border strip", {-2.887f, 0, 10}, true, {kBorder, h / 2}, true, 180, true},
        {"behind, projected to x > 0", {3, 0, -10}, true, {kBorder, h / 2}, true, 180, true},
        {"behind, projected to x <= 0", {10, 0, -10}, true, {w - kBorder, h / 2}, true, 0, true},
        {"in view but near", {0, 0, 2}, true, {w / 2, h / 2}, false, 0, false},
        {"near and off screen", {5, 0, 2}, true, {w - kBorder, h / 2}, true, 0, true},
        {"right of the view, never at the border", {20, 0, 10}, false, {}, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->GetTransform()->SetPosition(c.at);
        marker->_canBeOffscreen = c.canBeOffscreen;
        marker->ForceRefresh();
        const Vector3 projected = camera->WorldToScreenPoint(c.at);
        const engine::Vector2 expected =
            (c.point == engine::Vector2(0.0f)) ? engine::Vector2(projected.x, projected.y) : c.point;
        EXPECT_NEAR(PointOf(marker).x, expected.x, 0.5f);
        EXPECT_NEAR(PointOf(marker).y, expected.y, 0.5f);
        EXPECT_EQ(marker->IsOffscreen(), c.offscreen);
        EXPECT_EQ(ArrowShows(marker), c.offscreen && c.shows);
        if (c.offscreen && c.arrow >= 0.0f) {
            const float diff = std::fmod(std::abs(ArrowAngle(marker) - c.arrow), 360.0f);
            EXPECT_LT(std::min(diff, 360.0f - diff), 0.5f) << ArrowAngle(marker);
        }
        if (!c.offscreen) {
            EXPECT_NEAR(ArrowAngle(marker), 0.0f, 1e-3f) << "reset on screen";
        }
        EXPECT_EQ(Shows(marker), c.shows);
        EXPECT_FLOAT_EQ(marker->_targetPoint->LocalPosition().z, 0.0f);
    }
    // The corner case points up and to the right, between the two axes.
    target->GetTransform()->SetPosition({40, 60, 10});
    marker->_canBeOffscreen = true;
    marker->ForceRefresh();
    EXPECT_GT(ArrowAngle(marker), 0.0f);
    EXPECT_LT(ArrowAngle(marker), 90.0f);

    // Each frame covers the template's share of the way; a factor of 0.2 covers a fifth.
    marker->_positionLerpFactor = 0.2f;
    target->GetTransform()->SetPosition({0, 0, 10});
    marker->ForceRefresh();
    target->GetTransform()->SetPosition({1, 0, 10});
    const float goal = camera->WorldToScreenPoint({1, 0, 10}).x;
    app.Step();
    EXPECT_NEAR(PointOf(marker).x, w / 2 + (goal - w / 2) * 0.2f, 0.5f);
    app.Step();
    EXPECT_NEAR(PointOf(marker).x, w / 2 + (goal - w / 2) * 0.36f, 0.5f);

    // A target that is gone leaves its marker where it was.
    const engine::Vector2 last = PointOf(marker);
    GameObject::DestroyImmediate(target->GetGameObject());
    app.Step();
    EXPECT_EQ(PointOf(marker), last);
}

TEST_F(MarkersTest, MarkersFollowTheConnectorWhileTheirScreenShows) {
    engine::Application app;
    ASSERT_NO_FATAL_FAILURE(Build(app, 1080, 1920));
    TransformWorldObjectConnector* connector = level->connector.Get();
    WorldObjectConnectorTransformTarget* a = Target({0, 0, 10});
    WorldObjectConnectorTransformTarget* b = Target({1, 0, 10});
    connector->AddTarget(a);
    connector->AddTarget(b);
    markers->Show();
    auto targets = [&] {
        std::vector<WorldObjectConnectorTransformTarget*> out;
        for (Marker* m : markers->Markers())
            out.push_back(m->Target());
        return out;
    };
    EXPECT_EQ(targets(), (std::vector<WorldObjectConnectorTransformTarget*>{a, b}));
    // New markers go first among their siblings (the template asks for it), behind the others.
    EXPECT_EQ(markers->Markers()[1]->GetTransform()->GetSiblingIndex(), 0);

    WorldObjectConnectorTransformTarget* c = Target({-1, 0, 10});
    connector->AddTarget(c);
    EXPECT_EQ(targets(), (std::vector<WorldObjectConnectorTransformTarget*>{a, b, c}));
    connector->RemoveTarget(a);
    EXPECT_EQ(targets(), (std::vector<WorldObjectConnectorTransformTarget*>{b, c}));
    app.Step();
    EXPECT_EQ(markers->GetTransform()->ChildCount(), 2) << "the removed marker's object is destroyed";

    markers->Hide();
    EXPECT_TRUE(markers->Markers().empty());
    connector->AddTarget(a);
    EXPECT_TRUE(markers->Markers().empty()) << "hidden: not listening";
    app.Step();
    EXPECT_EQ(markers->GetTransform()->ChildCount(), 0);

    markers->Show();  // one marker per current target again
    EXPECT_EQ(targets(), (std::vector<WorldObjectConnectorTransformTarget*>{b, c, a}));
}

TEST_F(MarkersTest, ShowWithoutALevelOrItsConnectorLogsAndMakesNoMarkers) {
    {
        engine::Application app;
        ASSERT_NO_FATAL_FAILURE(Build(app, 1080, 1920, /*withLevel=*/false));
        engine::LogCapture log;
        markers->Show();
        EXPECT_TRUE(markers->Markers().empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "there is no current level"));
        markers->Hide();
        app.Step();
    }
    {
        engine::Application app;
        ASSERT_NO_FATAL_FAILURE(Build(app, 1080, 1920));
        level->connector->AddTarget(Target({0, 0, 10}));
        markers->_type = "Pickups";
        engine::LogCapture log;
        markers->Show();
        EXPECT_TRUE(markers->Markers().empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no connector of type \"Pickups\""));
        app.Step();
    }
}

// --- the picture ---------------------------------------------------------------------------------

constexpr int kWidth = 540;
constexpr int kHeight = 960;

TEST_F(MarkersTest, PictureShowsAMarkerAtTheBorderWithItsArrowTowardTheTarget) {
    engine::Application app;
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = kWidth;
    o.height = kHeight;
    o.noFallback = true;
    engine::RenderSystem* render = &engine::render::Install(app, o);
    if (render->Mode() != engine::RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
    ASSERT_NO_FATAL_FAILURE(Build(app, kWidth, kHeight));
    // A cube in view, and the marked target far to the right of it.
    GameObject* cube = GameObject::Create("Cube");
    cube->GetTransform()->SetPosition({0, 0, 8});
    cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::MeshPrimitives::Shared(engine::PrimitiveType::Cube));
    auto grey = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    grey->SetColor(engine::Color(0.6f, 0.6f, 0.6f, 1.0f));
    cube->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(grey);
    level->connector->AddTarget(Target({20, 0, 10}));
    markers->Show();
    ASSERT_EQ(markers->Markers().size(), 1u);
    const int border = static_cast<int>(markers->Markers()[0]->_borderSize);  // the template's
    app.Step();

    engine::Image picture;
    render->CaptureNextFrame([&](const engine::Image& img) { picture = img; });
    app.Step();
    ASSERT_FALSE(picture.Empty());
    EXPECT_TRUE(picture.WritePng(test::OutputFile("world-object-marker.png")));
    auto near = [](glm::u8vec4 p, float r, float g, float b) {
        auto ch = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
        return std::abs(p.r - ch(r)) <= 16 && std::abs(p.g - ch(g)) <= 16 && std::abs(p.b - ch(b)) <= 16;
    };
    // The marker's centre is at the border, half-way up: a red fill inside a yellow ring (52 and
    // 42 reference units, halved), the arrow's shaft and head to its right, nothing to its left.
    const int cx = kWidth - border, cy = kHeight / 2;
    EXPECT_TRUE(near(picture.Pixel(cx - 10, cy + 10), 0.85f, 0.15f, 0.2f)) << "marker fill";
    EXPECT_TRUE(near(picture.Pixel(cx - 23, cy), 0.95f, 0.85f, 0.2f)) << "marker ring";
    EXPECT_TRUE(near(picture.Pixel(cx + 31, cy), 0.95f, 0.85f, 0.2f)) << "arrow shaft";
    EXPECT_TRUE(near(picture.Pixel(cx + 43, cy), 0.95f, 0.85f, 0.2f)) << "arrow head";
    EXPECT_TRUE(near(picture.Pixel(cx - 35, cy), 0.1f, 0.12f, 0.3f)) << "no arrow on the inner side";
    const glm::u8vec4 middle = picture.Pixel(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(middle.r > 100 && std::abs(middle.r - middle.b) < 12) << "the grey cube of the 3D view";
}

}  // namespace
