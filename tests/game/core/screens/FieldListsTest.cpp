// The screen parts keep their set-up through a copy (templates and Instantiate use the same
// field lists): references into the copied tree point at the copies.
#include "ScreensTestSupport.h"
#include "engine/assets/Instantiate.h"
#include "game/core/components/ImageScaler.h"
#include "game/core/screens/AnimatedScreenControlElement.h"
#include "game/core/screens/TweenScaleScreenControlElement.h"
#include "game/core/screens/tweens/DelayedShowUiElement.h"
#include "game/core/screens/tweens/DynamicUiElement.h"
#include "game/core/screens/tweens/FadeUiTweenSettings.h"
#include "game/core/screens/tweens/LocalMoveUiTweenSettings.h"
#include "game/core/screens/tweens/PingPongUiElement.h"

using namespace screentest;
using namespace Quorvin;

namespace {

using FieldListsTest = ScreensTest;

// Builds a page with two children, A and B, whose components refer to each other across the two
// objects, copies the page and inspects the copy. Values are set before copying and read back
// afterwards. References are checked against the copy's own objects, so one that still pointed
// into the source tree would be caught. At the end the copied page runs through its lifecycle, to
// show that a copied flag also changes behaviour. A field missing from a class's field list would
// show up here as a lost value or reference.
TEST_F(FieldListsTest, APageCopyKeepsItsPartsAndTheirReferences) {
    auto* page = MakePage<SettingsPopup>("Page");
    page->SetShouldAlwaysHideWithoutAnimation(true);
    GameObject* a = ui::CreateUIObject("A", page->GetTransform());
    auto* animated = a->AddComponent<AnimatedScreenControlElement>();
    animated->SetCanvasGroup(a->AddComponent<ui::CanvasGroup>());
    animated->_showDelay = 0.25f;
    animated->_hideDuration = 0.5f;
    GameObject* b = ui::CreateUIObject("B", page->GetTransform());
    auto* scale = b->AddComponent<TweenScaleScreenControlElement>();
    scale->_startValue = 0.4f;
    scale->_shouldIgnoreTimeScale = false;
    // A reference from B to a component on A. In the copy it has to lead to the new A.
    scale->SetWaitElements({animated});
    // The list order matters for the checks below, which expect the animated element at index 0
    // and the scale element at index 1.
    page->ControlElements() = {animated, scale};
    auto* close = b->AddComponent<ui::Button>();
    // The close button sits on a child and not on the page, so its reference also has to be moved
    // to the copied tree.
    page->CloseButtons().emplace_back(close);
    auto* dynamic = b->AddComponent<DynamicUiElement>();
    // Settings are held by unique_ptr to a base type, so the copy has to create an object of the
    // same derived class and not only of the base. The fields are filled in before the move, which
    // leaves this pointer empty.
    auto fade = std::make_unique<FadeUiTweenSettings>();
    fade->EndValue = 0.8f;
    fade->SequenceType = TweenSequenceType::Successively;
    dynamic->AnimationsSettings().push_back(std::move(fade));
    auto move = std::make_unique<LocalMoveUiTweenSettings>();
    move->StartValue = {3, 4};
    move->IsUnscaled = false;
    dynamic->AnimationsSettings().push_back(std::move(move));
    auto* later = a->AddComponent<DelayedShowUiElement>();
    later->_delayToShowButton = 2.0f;
    later->_canvasGroup = animated->CanvasGroup();
    auto* ping = a->AddComponent<PingPongUiElement>();
    ping->_axis = VectorAxis::Y;
    ping->_sizeOffset = 12.0f;
    // A's component targets B's transform, and the scaler below on B refers to A's. References are
    // thus tested in both directions between siblings, whichever object is copied first.
    ping->_target = static_cast<ui::RectTransform*>(b->GetTransform());
    auto* scaler = b->AddComponent<ImageScaler>();
    scaler->_scaleType = ImageScaler::ScaleType::Height;
    scaler->_rectTransform = static_cast<ui::RectTransform*>(a->GetTransform());

    // Instantiating the component copies its whole object tree and returns the matching component
    // of the copy.
    auto* copy = engine::Instantiate(page);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, page);
    EXPECT_NE(copy->ScreenCanvas(), nullptr);
    // The canvas must be the one on the copy's own object. A plain pointer copy would not be null
    // either, but would still lead to the source page.
    EXPECT_EQ(copy->ScreenCanvas()->GetGameObject(), copy->GetGameObject());
    ASSERT_EQ(copy->ControlElements().size(), 2u);
    // The list stores base references, so the casts also prove that the concrete element types
    // survived.
    auto* a2 = dynamic_cast<AnimatedScreenControlElement*>(copy->ControlElements()[0].Get());
    auto* s2 = dynamic_cast<TweenScaleScreenControlElement*>(copy->ControlElements()[1].Get());
    ASSERT_NE(a2, nullptr);
    ASSERT_NE(s2, nullptr);
    EXPECT_NE(a2, animated);
    EXPECT_FLOAT_EQ(a2->_showDelay, 0.25f);
    EXPECT_FLOAT_EQ(a2->_hideDuration, 0.5f);
    EXPECT_EQ(a2->CanvasGroup()->GetGameObject(), a2->GetGameObject());
    EXPECT_FLOAT_EQ(s2->_startValue, 0.4f);
    EXPECT_FALSE(s2->_shouldIgnoreTimeScale);
    ASSERT_EQ(s2->WaitElements().size(), 1u);
    // The wait element is the same object as the copy's first control element, so the copy waits
    // for its own A.
    EXPECT_EQ(s2->WaitElements()[0].Get(), a2);
    ASSERT_EQ(copy->CloseButtons().size(), 1u);
    // The button has to sit on the copied B, the object that also holds the scale element.
    EXPECT_EQ(copy->CloseButtons()[0]->GetGameObject(), s2->GetGameObject());

    auto* d2 = s2->GetGameObject()->GetComponent<DynamicUiElement>();
    ASSERT_EQ(d2->AnimationsSettings().size(), 2u);
    // A failed cast gives null, which would mean the derived settings type or the list order was
    // lost.
    auto* f2 = dynamic_cast<FadeUiTweenSettings*>(d2->AnimationsSettings()[0].get());
    auto* m2 = dynamic_cast<LocalMoveUiTweenSettings*>(d2->AnimationsSettings()[1].get());
    ASSERT_NE(f2, nullptr);
    ASSERT_NE(m2, nullptr);
    EXPECT_FLOAT_EQ(f2->EndValue, 0.8f);
    EXPECT_EQ(f2->SequenceType, TweenSequenceType::Successively);
    EXPECT_EQ(m2->StartValue, engine::Vector2(3, 4));
    EXPECT_FALSE(m2->IsUnscaled);

    auto* l2 = a2->GetGameObject()->GetComponent<DelayedShowUiElement>();
    EXPECT_FLOAT_EQ(l2->_delayToShowButton, 2.0f);
    // The canvas group is reached in two ways, through this component and through the animated
    // element, and both must end at one and the same copied object.
    EXPECT_EQ(l2->_canvasGroup.Get(), a2->CanvasGroup());
    auto* p2 = a2->GetGameObject()->GetComponent<PingPongUiElement>();
    EXPECT_EQ(p2->_axis, VectorAxis::Y);
    EXPECT_FLOAT_EQ(p2->_sizeOffset, 12.0f);
    EXPECT_EQ(p2->_target.Get(), s2->GetTransform());
    auto* i2 = s2->GetGameObject()->GetComponent<ImageScaler>();
    EXPECT_EQ(i2->_scaleType, ImageScaler::ScaleType::Height);
    EXPECT_EQ(i2->_rectTransform.Get(), a2->GetTransform());

    // The flag was copied: the copy hides at once even when asked to animate.
    copy->Create();
    // The copy was made before any Create ran on the source page, so it goes through its own
    // lifecycle from the start.
    copy->Initialize(nullptr);
    copy->Show();
    // A default hide record asks for an animation, unlike a null one, so the flag has something to
    // override.
    copy->Hide(ScreenBaseHideInfo{});
    EXPECT_FALSE(copy->IsActive());
}

}  // namespace
