// A render texture written as data: a camera's target and a raw image name the one texture, so a
// popup template carries its preview whole.
#include "AssetTestSupport.h"
#include "engine/assets/EngineComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

using namespace assettest;
using engine::Resources;
using nlohmann::json;

namespace {

class RenderTextureAssetTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // The files below name engine types such as Camera and RawImage by "$type", so these are
        // registered before anything is loaded.
        engine::RegisterEngineComponents();
    }
};

TEST_F(RenderTextureAssetTest, CameraAndRawImageShareTheTextureTheTemplateNames) {
    Write("Resources/Previews/Character.asset.json",
          json{{"$type", "RenderTexture"}, {"_width", 320}, {"_height", 200}, {"_depth", 16}});
    // The same reference object goes into both components, so camera and image name one asset by
    // one path.
    const json preview = {{"$path", "Previews/Character"}};
    Write("Resources/Prefabs/PreviewPopup.prefab.json",
          json{{"root",
                {{"name", "PreviewPopup"},
                 {"children",
                  json::array(
                      {{{"name", "PreviewCamera"},
                        {"components",
                         json::array(
                             {{{"$type", "Camera"}, {"_cullingMask", 256}, {"_targetTexture", preview}}})}},
                       {{"name", "Picture"},
                        {"components", json::array({{{"$type", "RectTransform"}},
                                                    {{"$type", "RawImage"}, {"_texture", preview}}})}}})}}}});
    engine::LogCapture log;
    // The checks run on an instantiated copy, so sharing must survive the copying as well as the
    // loading.
    engine::GameObject* popup =
        engine::Instantiate(Resources::Load<engine::GameObject>("Prefabs/PreviewPopup"));
    ASSERT_NE(popup, nullptr);
    // Any line at Warning or above fails the test, and its text is printed with the failure.
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    auto* camera =
        popup->GetTransform()->Find("PreviewCamera")->GetGameObject()->GetComponent<engine::Camera>();
    auto* picture =
        popup->GetTransform()->Find("Picture")->GetGameObject()->GetComponent<engine::ui::RawImage>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(picture, nullptr);
    const std::shared_ptr<engine::RenderTexture>& texture = camera->TargetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 320);
    EXPECT_EQ(texture->Height(), 200);
    EXPECT_EQ(texture->Depth(), 16);
    // This compares addresses, not contents. Two textures loaded separately from the same file
    // would have equal sizes, yet the image would not show what the camera draws.
    EXPECT_EQ(picture->GetTexture().get(), texture.get());
    EXPECT_EQ(camera->CullingMask(), 256);
    // With a target set, the camera takes its size from the texture.
    EXPECT_EQ(camera->TargetSize(), engine::Vector2(320, 200));
}

TEST_F(RenderTextureAssetTest, BadSizesInDataAreClampedWithALogLine) {
    // Each field is wrong in its own way: a width above the maximum, a height below 1, and a depth
    // of 12, which becomes 24. The test above shows that 16 is kept.
    Write("Resources/Previews/Huge.asset.json",
          json{{"$type", "RenderTexture"}, {"_width", 100000}, {"_height", 0}, {"_depth", 12}});
    engine::LogCapture log;
    auto texture = Resources::Load<engine::RenderTexture>("Previews/Huge");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), engine::RenderTexture::kMaxSize);
    EXPECT_EQ(texture->Height(), 1);
    EXPECT_EQ(texture->Depth(), 24);
    // Three bad fields, so at least one line for each.
    EXPECT_GE(log.Lines().size(), 3u);
}

}  // namespace
