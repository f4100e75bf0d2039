// The text label over both text components and the switchable looks: every element's look for
// both states, plain and inverse, the group passing each member's own inverse on, and the toggle
// button that refreshes from its delegate after each click while its page shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UI.h"
#include "game/ui/widgets/SwitchableUiElements.h"
#include "game/ui/widgets/SwitchableUiImage.h"
#include "game/ui/widgets/TextUniversal.h"

using namespace Quorvin;
using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Builds live engine objects, wires switchable elements to them by assigning their fields,
// switches them on and off, and reads the result back from the text, button, image or animator
// that was changed. The text tests share a helper that assembles a label in the order its wake-up
// needs. The common rule, shown state equals requested state XOR inverse, runs through a table of
// factories, and later tests cover groups, animator restarts and the clickable toggle. GoogleTest
// makes a new fixture for each test, so no objects are handed from one test to the next.
class Switchables : public ::testing::Test {
protected:
    // A label whose components are set before it wakes.
    TextUniversal* Label(bool plain, bool rich) {
        // The child for the rich label exists in all four combinations, so a row without a rich
        // label differs in the missing component and not in the hierarchy.
        GameObject* g = ui::CreateUIObject("Label");
        GameObject* r = ui::CreateUIObject("Rich", g->GetTransform());
        ui::Text* p = plain ? g->AddComponent<ui::Text>() : nullptr;
        ui::RichTextLabel* rt = rich ? r->AddComponent<ui::RichTextLabel>() : nullptr;
        // Adding the component to an inactive object holds back its wake-up until SetActive(true),
        // by which time SetComponents has run. Without this pause the label would wake with no
        // components and ignore both, as PresenceIsDetectedOnceAtCreation shows.
        g->SetActive(false);
        auto* label = g->AddComponent<TextUniversal>();
        label->SetComponents(p, rt);
        g->SetActive(true);
        return label;
    }
    // Reads the style of the rich label without a null check, so call it only on a label built
    // with rich = true. The mask looks at the strike bit alone, so a bold and struck label still
    // counts as struck.
    static bool Struck(const TextUniversal* label) {
        return (label->RichText()->FontStyle() & ui::FontStyles::Strikethrough) != 0;
    }
    // Returns a new sprite on each call, so two calls give different pointers and comparing
    // pointers can tell the enabled picture from the disabled one.
    static std::shared_ptr<engine::Sprite> Sprite() { return std::make_shared<engine::Sprite>(); }

    // Constructed with the fixture, before the test body, so it is already there when the body
    // creates objects, and it outlives the body's local variables.
    engine::Application app;
};

TEST_F(Switchables, TextUniversalReadsThePlainLabelFirstAndWritesEveryPresentOne) {
    struct Row {
        bool plain, rich;
    };
    for (Row row : {Row{true, true}, Row{true, false}, Row{false, true}, Row{false, false}}) {
        SCOPED_TRACE(testing::Message() << "plain " << row.plain << ", rich " << row.rich);
        TextUniversal* label = Label(row.plain, row.rich);
        // With no label present there is nowhere to store a value, so writes vanish and reads give
        // the empty defaults: "" and a colour of all zeros.
        const bool any = row.plain || row.rich;
        EXPECT_EQ(label->Text(), "");
        label->SetText("46%");
        label->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
        EXPECT_EQ(label->Text(), any ? "46%" : "");
        EXPECT_EQ(label->Color().b, any ? 0.6f : 0.0f);
        EXPECT_EQ(label->Color().a, any ? 1.0f : 0.0f) << "transparent black without labels";
        if (row.plain) {
            EXPECT_EQ(label->PlainText()->GetText(), "46%");
        }
        if (row.rich) {
            EXPECT_EQ(label->RichText()->GetText(), "46%");
        }
        if (row.plain && row.rich) {
            // Both labels hold "46%" up to here, so a read could have come from either. Changing
            // the rich one alone makes the source visible.
            label->RichText()->SetText("rich");
            EXPECT_EQ(label->Text(), "46%") << "the plain label is read first";
        }
        label->SetStrikeThrough(true);
        if (row.rich) {
            EXPECT_TRUE(Struck(label));
        }
        if (row.plain) {
            // SetStrikeThrough(true) has run by now, so a Normal style shows that striking goes to
            // the rich label alone.
            EXPECT_EQ(label->PlainText()->FontStyle(), ui::FontStyles::Normal) << "plain left as it is";
        }
        if (row.rich) {
            // Bold is set along with the strike so that clearing by resetting the whole style to
            // Normal would fail: Bold | Strikethrough must become Bold.
            label->RichText()->SetFontStyle(ui::FontStyles::Bold | ui::FontStyles::Strikethrough);
            label->SetStrikeThrough(false);
            EXPECT_EQ(label->RichText()->FontStyle(), ui::FontStyles::Bold) << "only the strike bit is cleared";
        }
    }
}

TEST_F(Switchables, PresenceIsDetectedOnceAtCreation) {
    TextUniversal* label = Label(false, false);
    // The component is real and sits on the label's own object. What comes too late is
    // SetComponents, because the label woke inside Label(false, false).
    auto* late = label->GetGameObject()->AddComponent<ui::Text>();
    label->SetComponents(late, nullptr);
    label->SetText("late");
    EXPECT_EQ(late->GetText(), "") << "a label set after creation is not picked up";
}

// One element under test: how to make it and whether its look is the "on" one.
struct Look {
    // Not owned here. The element belongs to the game object that the row's factory created.
    SwitchableUiElementBase* element = nullptr;
    // Reads the engine component that the element drives. Some rows also place expectations inside
    // it, so a call can report a half-switched look as well as answer on or off.
    std::function<bool()> showsOn;
};

TEST_F(Switchables, EveryElementShowsOnXorInverse) {
    // Rows hold factories instead of finished objects, so each inverse setting starts from newly
    // made components and inherits nothing from the previous pass.
    std::vector<std::pair<std::string, std::function<Look()>>> rows;
    rows.emplace_back("animator", [] {
        GameObject* g = GameObject::Create("Animated");
        auto* animator = g->AddComponent<engine::Animator>();
        auto* e = g->AddComponent<SwitchableUiAnimator>();
        e->_animator = animator;
        return Look{e, [animator] { return animator->Enabled(); }};
    });
    using ButtonType = SwitchableUiButtonElement::SwitchType;
    // The kind that does nothing is left out because it has no on look to compare.
    // ButtonElementOfTypeNoneChangesNothing covers it.
    for (ButtonType type : {ButtonType::Enabling, ButtonType::Interactable, ButtonType::Activity}) {
        rows.emplace_back("button " + std::string(engine::EnumToName(type)), [type] {
            // The element sits on a parent of the button. The Activity kind deactivates the
            // button's object, and this way the object carrying the element stays active and can
            // be switched back on.
            GameObject* holder = ui::CreateUIObject("Holder");
            GameObject* g = ui::CreateUIObject("Button", holder->GetTransform());
            auto* button = g->AddComponent<ui::Button>();
            auto* e = holder->AddComponent<SwitchableUiButtonElement>();
            e->_button = button;
            e->_switchType = type;
            return Look{e, [button, type] {
                            switch (type) {
                                case ButtonType::Enabling: return button->Enabled();
                                case ButtonType::Interactable: return button->Interactable();
                                // Stands for Activity, the one value left of the three that the
                                // loop supplies.
                                default: return button->GetGameObject()->ActiveSelf();
                            }
                        }};
        });
    }
    rows.emplace_back("canvas group", [] {
        GameObject* g = ui::CreateUIObject("Group");
        auto* group = g->AddComponent<ui::CanvasGroup>();
        auto* e = g->AddComponent<SwitchableUiCanvasGroupElement>();
        e->_canvasGroup = group;
        return Look{e, [group] {
                        // The off look is half transparent, not hidden. Checking for exactly 1.0
                        // or 0.5 keeps another alpha, such as 0, from passing as "off".
                        EXPECT_TRUE(group->Alpha() == 1.0f || group->Alpha() == 0.5f) << group->Alpha();
                        return group->Alpha() == 1.0f;
                    }};
    });
    rows.emplace_back("objects", [] {
        GameObject* g = GameObject::Create("Switcher");
        GameObject* on = GameObject::Create("On", g->GetTransform());
        GameObject* off = GameObject::Create("Off", g->GetTransform());
        auto* e = g->AddComponent<SwitchableUiGoElement>();
        e->_gameObjectsSwitcher.enabledGameObjects = {on};
        e->_gameObjectsSwitcher.disabledGameObjects = {off};
        return Look{e, [on, off] {
                        // Exactly one of the two objects may be active. Reading only the first
                        // would miss a switch that left both on or both off.
                        EXPECT_NE(on->ActiveSelf(), off->ActiveSelf());
                        return on->ActiveSelf();
                    }};
    });
    rows.emplace_back("image colour and sprite", [] {
        GameObject* g = ui::CreateUIObject("Image");
        auto* image = g->AddComponent<ui::Image>();
        auto* e = g->AddComponent<SwitchableUiImageElement>();
        e->_image = image;
        // The kinds are bit flags, so one switch must change colour and sprite together. The check
        // takes the state from the colour and then demands the matching sprite.
        e->_type = SwitchableUiImageElement::Color | SwitchableUiImageElement::Sprite;
        e->_enableColor = Color::green;
        e->_disableColor = Color::red;
        e->SetupCustomSprites(Sprite(), Sprite());
        return Look{e, [image, e] {
                        // Green has a green channel of 1 and red has 0, so this one channel tells
                        // the two colours apart.
                        const bool on = image->GetColor().g == 1.0f;
                        EXPECT_EQ(image->GetSprite(), on ? e->_enableSprite : e->_disableSprite);
                        return on;
                    }};
    });
    rows.emplace_back("text colour, text and strike-through", [this] {
        // A rich label is required here, since Struck reads its style.
        TextUniversal* label = Label(false, true);
        auto* e = label->GetGameObject()->AddComponent<SwitchableUiTextElement>();
        e->_textUniversal = label;
        e->_type = SwitchableUiTextElement::Color | SwitchableUiTextElement::Text |
                   SwitchableUiTextElement::StrikeThrough;
        e->_enableColor = Color::green;
        e->_disableColor = Color::red;
        e->_enableText = "On";
        e->_disableText = "Off";
        return Look{e, [label] {
                        const bool on = label->Text() == "On";
                        EXPECT_EQ(label->Color().g, on ? 1.0f : 0.0f);
                        // The strike runs opposite to the state: "On" is shown clean and "Off" is
                        // struck through.
                        EXPECT_EQ(Struck(label), !on) << "struck through when off";
                        return on;
                    }};
    });

    for (auto& [name, make] : rows) {
        for (bool inverse : {false, true}) {
            Look look = make();
            look.element->SetIsInverse(inverse);
            // The second "on" checks the way back from off. The first could pass on components
            // that merely start out in the on look.
            for (bool on : {true, false, true}) {
                SCOPED_TRACE(name + (inverse ? ", inverse" : "") + (on ? ", switched on" : ", switched off"));
                look.element->SwitchActivity(on);
                // For booleans != is XOR: an inverse element switched on gives true != true, so
                // the off look is expected.
                EXPECT_EQ(look.showsOn(), on != inverse);
            }
        }
    }
}

TEST_F(Switchables, AnInverseTextElementSwitchedOnShowsTheDisableTextStruckThrough) {
    TextUniversal* label = Label(true, true);
    auto* e = label->GetGameObject()->AddComponent<SwitchableUiTextElement>();
    e->_textUniversal = label;
    // Color is left out of the flags, so this element handles the text and the strike alone.
    e->_type = SwitchableUiTextElement::Text | SwitchableUiTextElement::StrikeThrough;
    e->_enableText = "Owned";
    e->_disableText = "Sold out";
    e->SetIsInverse(true);
    EXPECT_TRUE(e->HasText());
    // On with inverse resolves to off, which selects the disable text and the strike. Both labels
    // take the text, but only the rich one takes the strike.
    e->SwitchActivity(true);
    EXPECT_EQ(label->PlainText()->GetText(), "Sold out");
    EXPECT_EQ(label->RichText()->GetText(), "Sold out");
    EXPECT_TRUE(Struck(label));
    EXPECT_EQ(label->PlainText()->FontStyle(), ui::FontStyles::Normal);
}

// Inversion applies twice, once in the group and once in each member. With an inverse group
// switched off, the members receive "on": the plain one goes to alpha 1.0 and the inverse one to
// 0.5.
TEST_F(Switchables, AGroupPassesTheStateThroughEachMembersOwnInverse) {
    GameObject* g = ui::CreateUIObject("Group");
    auto* plainGroup = g->AddComponent<ui::CanvasGroup>();
    auto* plain = g->AddComponent<SwitchableUiCanvasGroupElement>();
    plain->_canvasGroup = plainGroup;
    // The second member needs an object of its own, so that each element drives a separate canvas
    // group and the two alphas can be read independently.
    GameObject* child = ui::CreateUIObject("Child", g->GetTransform());
    auto* inverseGroup = child->AddComponent<ui::CanvasGroup>();
    auto* inverse = child->AddComponent<SwitchableUiCanvasGroupElement>();
    inverse->_canvasGroup = inverseGroup;
    inverse->SetIsInverse(true);
    auto* group = g->AddComponent<SwitchableUiGroupElement>();
    group->_switchableUiElements = {plain, inverse};

    struct Row {
        bool groupInverse, on, plainOn, inverseOn;
    };
    // All four combinations of group inverse and requested state run on the same objects, so each
    // row must also overwrite what the previous one left.
    for (Row row : {Row{false, true, true, false}, Row{false, false, false, true}, Row{true, true, false, true},
                    Row{true, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "group inverse " << row.groupInverse << ", on " << row.on);
        group->SetIsInverse(row.groupInverse);
        group->SwitchActivity(row.on);
        EXPECT_EQ(plainGroup->Alpha(), row.plainOn ? 1.0f : 0.5f);
        EXPECT_EQ(inverseGroup->Alpha(), row.inverseOn ? 1.0f : 0.5f);
    }
}

TEST_F(Switchables, AnAnimatorSwitchedOnRestartsFromItsDefaultStateAtOnce) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Pulse", engine::AnimatorControllerParameterType::Trigger);
    controller->AddState("Idle");
    controller->AddState("Pulsing");
    // Pulsing can be entered from any state once the trigger is set, and no transition leads back
    // to Idle. A later return to Idle can therefore come only from a restart.
    engine::AnimatorStateTransition toPulsing;
    toPulsing.destinationState = "Pulsing";
    toPulsing.conditions.push_back({engine::AnimatorConditionMode::If, "Pulse", 0.0f});
    controller->BaseLayer().anyStateTransitions = {toPulsing};
    GameObject* g = GameObject::Create("Badge");
    auto* animator = g->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* e = g->AddComponent<SwitchableUiAnimator>();
    e->_animator = animator;

    animator->SetTrigger("Pulse");
    // Gives the controller frames in which to consume the trigger and move to Pulsing.
    for (int i = 0; i < 3; ++i)
        app.Step();
    // Stops the test if the animator never left Idle, because the final check would then pass
    // without any restart.
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pulsing"));
    e->SwitchActivity(false);
    EXPECT_FALSE(animator->Enabled());
    e->SwitchActivity(true);
    EXPECT_TRUE(animator->Enabled());
    // No Step runs between switching on and this read, so the restart has to happen inside
    // SwitchActivity itself.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "without waiting for a frame";
}

TEST_F(Switchables, ButtonElementOfTypeNoneChangesNothing) {
    GameObject* g = ui::CreateUIObject("Button");
    auto* button = g->AddComponent<ui::Button>();
    auto* e = g->AddComponent<SwitchableUiButtonElement>();
    e->_button = button;
    // Off is the telling direction: the button starts enabled, interactable and active, so an
    // effect of any kind would turn one of the three checks false.
    e->SwitchActivity(false);
    EXPECT_TRUE(button->Enabled());
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(g->ActiveSelf());
}

// A toggle over a flag of the test: the click flips it, the look follows after the click.
TEST_F(Switchables, AToggleRefreshesFromItsDelegateAfterEachClickWhileShown) {
    GameObject* g = ui::CreateUIObject("Toggle");
    auto* button = g->AddComponent<ui::Button>();
    auto* label = g->AddComponent<ui::Text>();
    auto* group = g->AddComponent<ui::CanvasGroup>();
    auto* look = g->AddComponent<SwitchableUiCanvasGroupElement>();
    look->_canvasGroup = group;
    auto* toggle = g->AddComponent<SwitchableUiButton>();
    toggle->_button = button;
    toggle->_switchableUiElement = look;
    toggle->_text = label;
    toggle->_enabledText = "ON";
    toggle->_disabledText = "OFF";
    toggle->_enabledColor = Color::green;
    toggle->_disabledColor = Color::red;

    bool flag = true;
    int clicks = 0;
    // The first callback handles the click, the second reports the current state. Both capture
    // locals by reference, so the toggle must not call them after this body ends.
    toggle->Initialize(
        [&] {
            ++clicks;
            flag = !flag;
        },
        [&] { return flag; });
    // Initialize alone stores the callbacks without attaching to the button. Listening starts with
    // Show and ends with Hide.
    button->Press();
    EXPECT_EQ(clicks, 0) << "not listening before its page shows";

    toggle->Show();
    EXPECT_EQ(label->GetText(), "ON") << "show refreshes from the delegate";
    EXPECT_EQ(group->Alpha(), 1.0f);
    // The click callback must run before the refresh: it turns the flag from true to false, and
    // the delegate then reports false. In the opposite order the label would still read "ON".
    button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(label->GetText(), "OFF");
    EXPECT_EQ(label->GetColor().r, 1.0f);
    EXPECT_EQ(group->Alpha(), 0.5f);
    // Show is repeated without a Hide. A doubled listener would raise clicks to 3 and flip the
    // flag twice, leaving "OFF".
    toggle->Show();
    button->Press();
    EXPECT_EQ(clicks, 2) << "a second show does not listen twice";
    EXPECT_EQ(label->GetText(), "ON");

    toggle->Hide();
    button->Press();
    EXPECT_EQ(clicks, 2);
    // The flag now disagrees with the state passed next, so the label reveals which of the two was
    // used. Refresh works while hidden too, as only the click listener was removed.
    flag = false;
    toggle->Refresh(true);
    EXPECT_EQ(label->GetText(), "ON") << "an explicit state wins over the delegate";
    toggle->Refresh();
    EXPECT_EQ(label->GetText(), "OFF");
}

}  // namespace
