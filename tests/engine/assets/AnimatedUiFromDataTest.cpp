// A clip read from data drives a rect transform and an image through an Animator, by the property
// names of the components' tables; the same names drive property tweens.
#include "AssetTestSupport.h"
#include "engine/animation/AnimatableProperties.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/ui/UI.h"

using namespace assettest;
using engine::Resources;
using engine::Vector2;
using nlohmann::json;
namespace ui = engine::ui;

namespace {

// Two keys at times 0 and 1, each holding time, value and two tangents. Both tangents equal the
// slope of the line, so the curve is straight and time 0.5 gives the exact midpoint.
json Linear(float from, float to) {
    return {{"keys", {{0, from, to - from, to - from}, {1, to, to - from, to - from}}}};
}
// The path is fixed to "Panel", relative to the canvas, which is where the tests put the Animator.
json Curve(const std::string& type, const std::string& property, float from, float to) {
    return {{"_path", "Panel"}, {"_type", type}, {"_property", property}, {"_curve", Linear(from, to)}};
}

// Gives each test a canvas with one child panel carrying an image, so a single object offers rect,
// transform and graphic channels.
class AnimatedUiFromDataTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        ui::UISystem::Install(app);
        canvas = ui::CreateUIObject("Canvas");
        canvas->AddComponent<ui::Canvas>();
        // GetTransform() returns the base type; the cast relies on CreateUIObject having given the
        // object a RectTransform.
        panel = static_cast<ui::RectTransform*>(
            ui::CreateUIObject("Panel", canvas->GetTransform())->GetTransform());
        image = panel->GetGameObject()->AddComponent<ui::Image>();
        image->SetType(ui::Image::Type::Filled);
    }

    // Plain pointers into the scene, not owned here. The tween test destroys the panel's object
    // and uses neither `panel` nor `image` after that.
    engine::GameObject* canvas = nullptr;
    ui::RectTransform* panel = nullptr;
    ui::Image* image = nullptr;
};

TEST_F(AnimatedUiFromDataTest, AClipFromDataDrivesARectTransformAndAnImageThroughAnAnimator) {
    Write("Resources/Anim/Slide.asset.json",
          json{{"$type", "AnimationClip"},
               {"_curves",
                {Curve("RectTransform", "anchoredPosition.x", 0, 100),
                 Curve("RectTransform", "sizeDelta.y", 50, 150), Curve("RectTransform", "localScale.x", 1, 2),
                 Curve("Transform", "localEulerAngles.z", 0, 90), Curve("Image", "color.a", 0, 1),
                 Curve("Image", "color.r", 1, 0), Curve("Image", "fillAmount", 0, 1)}}});
    // The state names its clip by resource path, without the "Resources/" folder or the
    // ".asset.json" ending, so loading the controller pulls in the clip file too.
    Write("Resources/Anim/Panel.asset.json",
          json{{"$type", "AnimatorController"},
               {"_layers", {{{"_states", {{{"_name", "Slide"}, {"_motion", {{"$path", "Anim/Slide"}}}}}}}}}});
    // Opened before the load, so warnings from reading the files and from binding the curves are
    // both caught.
    engine::LogCapture log;
    auto* animator = canvas->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(Resources::Load<engine::RuntimeAnimatorController>("Anim/Panel"));
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);

    animator->Evaluate(0.5f);
    // gtest evaluates the streamed part only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    // Every curve is at its midpoint: 0 to 100 gives 50, 50 to 150 gives 100, and 1 to 2 gives
    // 1.5.
    EXPECT_NEAR(panel->AnchoredPosition().x, 50.0f, 0.01f);
    EXPECT_NEAR(panel->SizeDelta().y, 100.0f, 0.01f);
    EXPECT_NEAR(panel->LocalScale().x, 1.5f, 0.001f);
    EXPECT_NEAR(panel->LocalEulerAngles().z, 45.0f, 0.01f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 0.001f);
    EXPECT_NEAR(image->GetColor().r, 0.5f, 0.001f);
    EXPECT_EQ(image->GetColor().g, 1.0f);  // channels without a curve keep their value
    EXPECT_NEAR(image->FillAmount(), 0.5f, 0.001f);

    // Sixty frames of 1/60 s add a full second to the half already evaluated, which takes playback
    // past the last key at 1 s.
    app.RunFrames(60);  // the clip holds its last frame
    EXPECT_NEAR(panel->AnchoredPosition().x, 100.0f, 0.01f);
    EXPECT_NEAR(image->GetColor().a, 1.0f, 0.001f);
    EXPECT_NEAR(image->FillAmount(), 1.0f, 0.001f);
}

TEST_F(AnimatedUiFromDataTest, EachComponentNamesItsChannelsInOneTableThatDerivedClassesShare) {
    const std::vector<std::string> rect = engine::AnimatablePropertyNames("RectTransform");
    for (const char* name : {"anchoredPosition.x", "anchoredPosition.y", "sizeDelta.x", "sizeDelta.y",
                             "anchorMin.x", "anchorMax.y", "pivot.x"})
        EXPECT_NE(std::find(rect.begin(), rect.end(), name), rect.end()) << name;
    const std::vector<std::string> transform = engine::AnimatablePropertyNames("Transform");
    for (const char* name : {"localPosition.z", "localEulerAngles.y", "localRotation.w", "localScale.x"})
        EXPECT_NE(std::find(transform.begin(), transform.end(), name), transform.end()) << name;

    struct Case {
        engine::Component* component;
        const char* property;
        bool found;
    };
    const Case cases[] = {
        {image, "color.a", true},       // Graphic's table
        {image, "fillAmount", true},    // Image's own
        {panel, "localScale.y", true},  // Transform's table, for a RectTransform
        {panel, "sizeDelta.x", true},   //
        {image, "sizeDelta.x", false},  // another component's channel
        {panel, "color.a", false},      //
        {image, "color.q", false},      // no such channel
    };
    // A lookup gives null when the component's own table and those of its base classes lack the
    // name.
    for (const Case& c : cases)
        EXPECT_EQ(engine::FindAnimatableProperty(c.component, c.property) != nullptr, c.found)
            << engine::TypeNameOf(*c.component) << " " << c.property;

    // A clip naming a channel the component lacks is a warning when it binds, and animates nothing.
    auto clip = std::make_shared<engine::AnimationClip>("Odd");
    // If this curve were wrongly applied, the panel's width would become 5 at half time, which the
    // size comparison below would catch.
    clip->SetCurve("Panel", "Image", "sizeDelta.x", engine::AnimationCurve::Linear(0, 0, 1, 10));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Odd", clip);
    auto* animator = canvas->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // Starts after the controller is set, so the expected warning has to come from Evaluate, where
    // the binding takes place.
    engine::LogCapture log;
    const Vector2 size = panel->SizeDelta();
    animator->Evaluate(0.5f);
    EXPECT_TRUE(log.Contains("cannot animate 'Panel' Image.sizeDelta.x"));
    EXPECT_EQ(panel->SizeDelta(), size);
}

TEST_F(AnimatedUiFromDataTest, PropertyTweensUseTheSameNames) {
    image->SetFillAmount(0.0f);
    engine::Tween fill =
        engine::PropertyTweens::To(image, "fillAmount", 1.0f, 0.5f).SetEase(engine::Ease::Linear);
    engine::Tween move =
        engine::PropertyTweens::To(panel, "anchoredPosition.y", -40.0f, 0.5f).SetEase(engine::Ease::Linear);
    EXPECT_TRUE(fill.IsActive());
    // 15 frames are 0.25 s, half of each tween. The tolerances allow for about one and a half
    // frames, as a frame moves the fill by 1/30 and the panel by 1.33.
    app.RunFrames(15);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 0.05f);
    EXPECT_NEAR(panel->AnchoredPosition().y, -20.0f, 2.0f);
    // 35 frames in total pass the 30 that the tweens last, so both must have landed exactly on
    // their end values.
    app.RunFrames(20);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, -40.0f);

    engine::LogCapture log;
    // An unknown name still returns a Tween object, but an inactive one, so callers can chain on
    // it and find out through IsActive().
    EXPECT_FALSE(engine::PropertyTweens::To(image, "glow", 1.0f, 0.5f).IsActive());
    EXPECT_TRUE(log.Contains("a Image has no animatable property 'glow'"));

    // A tween ends with its component.
    engine::Tween fade = engine::PropertyTweens::To(image, "color.a", 0.0f, 1.0f);
    engine::Object::Destroy(image->GetGameObject());
    // Three frames cover only 0.05 s of a one-second tween, so being inactive here comes from the
    // destroyed target and not from having finished.
    app.RunFrames(3);
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
