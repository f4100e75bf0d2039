// The fighters' world-space health bars and nameplates in a fight on the shipped first level,
// through the level's own camera: each bar above its fighter's head, the trailing bar showing
// after a hit.
#include <gtest/gtest.h>

#include "BattleHarness.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/EngineComponents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/GameTypes.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterInfoController.h"
#include "game/battle/CharacterInfoHealth.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/Level.h"
#include "game/core/camera/CameraController.h"
#include "support/TestOutput.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Starts the shipped level headless, cuts the enemy's health, then checks both bars twice: by
// component values and by pixels in one captured frame. The bar ends and the head are projected
// through the level's camera, and the resulting points index straight into the picture. No frame
// runs after the capture, so the objects still stand where they were drawn. The colour tests and
// the box counter turn a projected point into a pass or fail.
struct Shot {
    engine::Image picture;
    engine::Camera* camera = nullptr;
};

// The red limits keep the two colour tests apart: below 120 here, above 200 for the trail, so no
// pixel counts as both.
bool IsBarGreen(glm::u8vec4 p) { return p.g > 170 && p.r < 120 && p.b < 140; }
bool IsTrailYellow(glm::u8vec4 p) { return p.r > 200 && p.g > 170 && p.b < 140; }

// Pixels of `test` in a box of `half` pixels around the point.
int CountAround(const engine::Image& image, Vector2 at, int half, bool (*test)(glm::u8vec4)) {
    int n = 0;
    for (int y = -half; y <= half; ++y)
        for (int x = -half; x <= half; ++x) {
            const int px = static_cast<int>(at.x) + x, py = static_cast<int>(at.y) + y;
            if (px >= 0 && py >= 0 && px < image.Width() && py < image.Height() && test(image.Pixel(px, py))) ++n;
        }
    return n;
}

}  // namespace

TEST(HealthBarScreenshot, EachFighterShowsItsBarAboveItsHead) {
    engine::Application app;
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = 540;
    o.height = 960;
    engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
    engine::RegisterEngineComponents();
    Quorvin::RegisterGameTypes();
    engine::RenderSystem& render = engine::render::Install(app, o);
    engine::physics::Install(app);
    engine::TweenSystem::Install(app);
    engine::ui::UISystem::Install(app);
    // The mode is read back after the install, and the skip leaves the test before the level is
    // loaded.
    if (render.Mode() != engine::RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
    GameObject* level = battle_test::LoadTemplate("Battle/Levels/Level01");
    ASSERT_NE(level, nullptr);
    GameObject* root = engine::Instantiate(level);
    auto* battle = root->GetComponent<Quorvin::Level>();
    ASSERT_NE(battle, nullptr);
    battle->Initialize();
    battle->StartLevel();
    app.RunFrames(60);
    Quorvin::CharacterBase* player = battle->PlayerCharacter();
    Quorvin::CharacterBase* enemy = battle->EnemyCharacter();
    ASSERT_TRUE(player && enemy);
    // A hit on the enemy: its health bar drops to a third at once, the trailing bar waits.
    Quorvin::HealthComponent* enemyHealth = enemy->GetHealthComponent();
    // The one-third check below measures against StartHealth, so it holds only if the enemy was at
    // full health here: 90 becomes 30, and 30 / 90 is a fill of 0.333.
    enemyHealth->SetCurrentHealth(enemyHealth->CurrentHealth() / 3.0f);
    // Kept short: the trailing bar must still be at 1 when it is checked.
    app.RunFrames(6);

    engine::Image picture;
    // Requested before the step, because the callback fills `picture` while that step runs.
    render.CaptureNextFrame([&](const engine::Image& img) { picture = img; });
    app.Step();
    ASSERT_EQ(picture.Width(), 540);
    picture.WritePng(test::OutputFile("battle/health-bars.png"));
    engine::Camera* camera = battle->GetCameraController()->CurrentCamera();
    ASSERT_NE(camera, nullptr);

    struct Side {
        const char* name;
        Quorvin::CharacterBase* fighter;
        bool justHit;  // the trailing bar still waits
    };
    for (const Side& side : {Side{"player", player, false}, Side{"enemy", enemy, true}}) {
        SCOPED_TRACE(side.name);
        Quorvin::CharacterInfoHealth* bar = side.fighter->InfoController()->InfoHealth();
        ASSERT_NE(bar, nullptr);
        engine::ui::Image* current = bar->_currentHealthBar.Get();
        const float fill = side.fighter->GetHealthComponent()->CurrentHealth() / bar->StartHealth;
        EXPECT_NEAR(current->FillAmount(), fill, 1e-4f);
        if (side.justHit) {
            EXPECT_NEAR(fill, 1.0f / 3.0f, 1e-4f);
            EXPECT_NEAR(bar->_fallingHealthBar->FillAmount(), 1.0f, 1e-4f) << "the trailing bar still waits";
        }
        // The bar's two ends on the screen, and its fighter's head.
        auto* rt = current->GetRectTransform();
        // The ends lie half a width either side of the local origin, which relies on a centred
        // pivot.
        const float w = rt->SizeDelta().x;
        const Vector3 left = rt->TransformPoint(Vector3(-0.5f * w, 0, 0));
        const Vector3 right = rt->TransformPoint(Vector3(0.5f * w, 0, 0));
        const Vector2 from(camera->WorldToScreenPoint(left));
        const Vector2 to(camera->WorldToScreenPoint(right));
        const Vector2 head(camera->WorldToScreenPoint(battle_test::Find(side.fighter->GetGameObject(), "Head")->Position()));
        // The lower end is compared, so a tilted bar must clear the head too.
        EXPECT_GT(std::min(from.y, to.y), head.y + 10.0f) << "the bar is above the head";
        EXPECT_GT(std::abs(to.x - from.x), 60.0f) << "the bar is wide enough to read";
        // The health part is green; the rest of a cut bar shows the trailing colour.
        const Vector2 healthEnd = from + (to - from) * fill;
        // Samples the middle of the filled part: ends at x 200 and 290 with fill 1/3 put the
        // health end at 230 and the sample at 215.
        EXPECT_GT(CountAround(picture, from + (healthEnd - from) * 0.5f, 3, IsBarGreen), 25);
        if (side.justHit) {
            // The middle of the remainder, x 260 in that example; a full bar has no remainder, so
            // only the hit fighter is sampled.
            EXPECT_GT(CountAround(picture, healthEnd + (to - healthEnd) * 0.5f, 3, IsTrailYellow), 25);
        }
    }
    engine::Object::DestroyImmediate(root);
}
