// The stock test scene and screen are templates in the project's assets; they load cleanly with
// every asset they name.
#include <gtest/gtest.h>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

// Built on the plain gtest fixture, not AssetsTest: nothing is written here, and the loads read
// the project's own assets.
class StockTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEngineComponents(); }
    // As a member it is constructed before SetUp runs and lives until the test is over, so an
    // application exists during every load.
    Application app;
};

TEST_F(StockTemplatesTest, TheTestSceneAndScreenLoadWithoutAWarning) {
    LogCapture log;
    GameObject* scene = Resources::Load<GameObject>("Stock/TestScene");
    GameObject* screen = Resources::Load<GameObject>("Stock/TestScreen");
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(screen, nullptr);
    // The capture was opened before both loads, so a complaint about any asset they name fails
    // here with its text.
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, LogLevel::Warning) << line.text;

    Transform* red = scene->GetTransform()->Find("RedCube");
    ASSERT_NE(red, nullptr);
    auto* renderer = red->GetGameObject()->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->SharedMaterial(), nullptr);
    EXPECT_EQ(renderer->SharedMaterial()->Color(), Color(0.90f, 0.15f, 0.12f, 1.0f));
    // Compares pointers: the template must use the shared cube mesh, not an equal copy.
    EXPECT_EQ(red->GetGameObject()->GetComponent<MeshFilter>()->SharedMesh(),
              MeshPrimitives::Shared(PrimitiveType::Cube));
    // A lower bound only, so the figure can be reshaped without breaking the test.
    EXPECT_GT(
        scene->GetTransform()->Find("VoxelFigure")->GetGameObject()->GetComponent<InstancedCubes>()->Count(),
        100);

    Transform* card = screen->GetTransform()->Find("Card");
    ASSERT_NE(card, nullptr);
    auto* panel = card->GetGameObject()->GetComponent<ui::Image>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetSprite(), nullptr);
    // Slicing relies on this border: it marks the edges and corners that keep their size while the
    // middle stretches.
    EXPECT_EQ(panel->GetSprite()->border, Vector4(30.0f));
    EXPECT_EQ(panel->GetType(), ui::Image::Type::Sliced);
    auto* scroll =
        screen->GetTransform()->Find("ScrollView")->GetGameObject()->GetComponent<ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Find follows a slash-separated path down several levels. Content must be that very transform
    // in this screen.
    EXPECT_EQ(scroll->Content(), screen->GetTransform()->Find("ScrollView/Viewport/Content"));
}

}  // namespace
