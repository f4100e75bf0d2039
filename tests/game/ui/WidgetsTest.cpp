// The small widgets: the copies keeper, the progress displays, the safe area, the object that
// hides while the screen is touched, and the buttons that play a sound or a haptic impact.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/DeviceServices.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/UI.h"
#include "game/core/CoreTypes.h"
#include "game/core/audio/MusicAudioSystem.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/ui/MusicSoundButton.h"
#include "game/ui/TapticButton.h"
#include "game/ui/UiTypes.h"
#include "game/ui/widgets/ElementsCreator.h"
#include "game/ui/widgets/ProgressUiElements.h"
#include "game/ui/widgets/SafeAreaManager.h"
#include "game/ui/widgets/SwitchableByInputUiElement.h"
#include "support/TempDataFolder.h"

using namespace Quorvin;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Each test builds its game objects in code, fills in the widgets' fields by hand, then drives
// them with direct calls, raised input events or stepped frames and checks the state left on the
// engine objects. The Widgets fixture gives every test a new Application and registers the
// component types, including the two row types declared here for the copies test. Delays run down
// only while Frames steps the application. Screen settings and the time scale are reached through
// static calls, not through the fixture, so the tests that change them put them back before they
// end.
class RowElement : public engine::MonoBehaviour {
public:
    int value = 0;
    void Serialize(engine::Archive& ar) { ar.Field("value", value, 0); }
};
// A named class for the template instantiation, so that it can be registered and added like any
// other component; it adds no behaviour.
class RowsCreator : public ElementsCreator<RowElement> {};

class Widgets : public ::testing::Test {
protected:
    // Runs once per test, after both members are constructed, so in a full run the same types are
    // registered again and again in one process; registration has to tolerate that.
    Widgets() {
        engine::RegisterEngineComponents();
        RegisterCoreTypes();
        RegisterUiTypes();
        engine::ComponentRegistry::Register<RowElement>();
        engine::ComponentRegistry::Register<RowsCreator>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.Step();
    }
    // Declared before app, so the folder exists before the application is built and is removed
    // only after the application is gone.
    test::TempDataFolder saves;
    engine::Application app;
};

// Reads each copy's own active flag in list order; a switched-off parent would not show here.
std::vector<bool> Activity(const RowsCreator* creator) {
    std::vector<bool> out;
    for (RowElement* e : creator->CreatedElements())
        out.push_back(e->GetGameObject()->ActiveSelf());
    return out;
}

TEST_F(Widgets, ElementsCreatorKeepsItsCopiesAndOnlyDeactivatesTheSurplus) {
    GameObject* prototype = GameObject::Create("Row");
    // The template is inactive, so the active copies checked below prove that Refresh switches
    // them on and does not just inherit the template's state.
    prototype->SetActive(false);
    auto* row = prototype->AddComponent<RowElement>();
    // Differs from the field's default of 0, so a row made without copying the template would be
    // noticed.
    row->value = 7;
    GameObject* root = GameObject::Create("Rows");
    auto* creator = GameObject::Create("Creator")->AddComponent<RowsCreator>();
    creator->_elementPrefab = row;
    creator->_createRoot = root->GetTransform();

    creator->Refresh(5);
    ASSERT_EQ(creator->CreatedElements().size(), 5u);
    EXPECT_EQ(creator->CurrentCount, 5);
    EXPECT_EQ(Activity(creator), std::vector<bool>(5, true));
    EXPECT_EQ(root->GetTransform()->ChildCount(), 5);
    EXPECT_EQ(creator->CreatedElements()[4]->value, 7) << "copies of the template";
    // A copy of the pointer list, taken now so that later calls can be compared with the first
    // five elements by identity.
    const std::vector<RowElement*> first = creator->CreatedElements();

    creator->Refresh(3);
    EXPECT_EQ(creator->CurrentCount, 3);
    EXPECT_EQ(creator->CreatedElements(), first) << "the same copies, none destroyed";
    EXPECT_EQ(Activity(creator), (std::vector<bool>{true, true, true, false, false}));

    // Going from 3 shown to 6 needs both paths: the two inactive copies come back and one new copy
    // is made. Index 4 was inactive just before, so its unchanged pointer shows the reuse.
    creator->Refresh(6);
    EXPECT_EQ(creator->CreatedElements().size(), 6u);
    EXPECT_EQ(creator->CreatedElements()[4], first[4]) << "reused before new ones are made";
    EXPECT_EQ(Activity(creator), std::vector<bool>(6, true));

    creator->Refresh();  // the default base count, -1
    // The negative count is kept as given, not clamped to 0, and leaves every copy inactive.
    EXPECT_EQ(creator->CurrentCount, -1);
    EXPECT_EQ(Activity(creator), std::vector<bool>(6, false));
    // The base count is read when Refresh is called without an argument, so a change takes effect
    // at the next call: 2 of the 6 copies come on.
    creator->_baseCount = 2;
    creator->Refresh();
    EXPECT_EQ(Activity(creator), (std::vector<bool>{true, true, false, false, false, false}));
}

TEST_F(Widgets, ProgressShowsAsAWholePercentageAndAsAFill) {
    GameObject* g = ui::CreateUIObject("Progress");
    // Kept inactive until the references are set, so the components first become active fully
    // wired.
    g->SetActive(false);
    auto* text = g->AddComponent<ui::Text>();
    auto* label = g->AddComponent<TextUniversal>();
    label->SetComponents(text, nullptr);
    auto* image = g->AddComponent<ui::Image>();
    auto* percent = g->AddComponent<TextProgressUiElement>();
    percent->_progressText = label;
    auto* fill = g->AddComponent<ImageProgressUiElement>();
    fill->_progressImage = image;
    g->SetActive(true);

    // 0.456 tells rounding from cutting off, which would give 45. Of the two halves only 12.5
    // tells the rules apart: rounding halves up would give 13, while 13.5 gives 14 either way.
    const struct {
        float ratio;
        const char* format;
        const char* shown;
    } rows[] = {
        {0.456f, "{0}%", "46%"}, {1.0f, "{0}%", "100%"}, {0.0f, "{0}%", "0%"},
        {0.125f, "{0}%", "12%"},  // 12.5 rounds to the even neighbour
        {0.135f, "{0}%", "14%"}, {0.5f, "Level {0} %", "Level 50 %"},
    };
    for (const auto& row : rows) {
        percent->_textFormat = row.format;
        percent->ApplyProgress(row.ratio);
        fill->ApplyProgress(row.ratio);
        EXPECT_EQ(text->GetText(), row.shown) << row.ratio;
        // The fill takes the ratio unrounded: 0.125 fills 0.125 although the text says 12%.
        EXPECT_FLOAT_EQ(image->FillAmount(), row.ratio);
    }
    // Checked on a new element because the loop has overwritten the format of the other one.
    EXPECT_EQ(TextProgressUiElement()._textFormat, "{0}%");
}

TEST_F(Widgets, TheSafeAreaIsReadFromTheDeviceAtEveryCall) {
    engine::Screen::Reset();
    // Fetched before the area changes, so a value stored at creation or at the first read would
    // fail the checks after SetSafeArea.
    SafeAreaManager* safe = SafeAreaManager::Instance();
    EXPECT_EQ(safe->SafeArea().width, static_cast<float>(engine::Screen::Width()));
    engine::Screen::SetSafeArea(engine::Rect(0.0f, 60.0f, 540.0f, 840.0f));
    EXPECT_EQ(safe->SafeArea().y, 60.0f);
    EXPECT_EQ(safe->SafeArea().height, 840.0f);
    engine::Screen::Reset();
}

struct InputHider {
    GameObject* root = nullptr;
    CommonInputReader* reader = nullptr;
    SwitchableByInputUiElement* element = nullptr;
};

// The hidden object is a child of the one carrying the reader and the element, so switching it off
// leaves both of those active and able to bring it back. The caller still has to call Show.
InputHider MakeHider(float delay, bool showOnDefault) {
    InputHider h;
    GameObject* g = GameObject::Create("Hint");
    h.root = GameObject::Create("HintRoot", g->GetTransform());
    h.reader = g->AddComponent<CommonInputReader>();
    h.element = g->AddComponent<SwitchableByInputUiElement>();
    h.element->_rootObject = h.root;
    h.element->_inputReader = h.reader;
    h.element->_delayToShow = delay;
    h.element->_shouldShowOnDefault = showOnDefault;
    return h;
}

TEST_F(Widgets, ATouchHidesTheObjectAndLiftingShowsItAfterTheDelayInGameTime) {
    InputHider h = MakeHider(0.5f, true);
    h.element->Show();
    EXPECT_TRUE(h.root->ActiveSelf());
    h.reader->OnPointerDownEvent.Raise(engine::Vector2(10.0f, 10.0f));
    EXPECT_FALSE(h.root->ActiveSelf());
    h.reader->OnPointerUpEvent.Raise();
    // At 60 steps a second this is a third of a second, short of the 0.5 delay.
    Frames(20);
    EXPECT_FALSE(h.root->ActiveSelf());

    // A new touch before the delay ends stops the pending show.
    h.reader->OnPointerDownEvent.Raise(engine::Vector2(10.0f, 10.0f));
    // The finger stays down here. Had the first countdown survived, 20 + 30 = 50 frames would have
    // passed since the first lift and the object would be visible.
    Frames(30);
    EXPECT_FALSE(h.root->ActiveSelf());
    h.reader->OnPointerUpEvent.Raise();
    // 25 frames are about 0.42 s and the 8 after them make 0.55 s, so the pair brackets the delay;
    // a step much longer or shorter than 1/60 s would break one of the two checks.
    Frames(25);
    EXPECT_FALSE(h.root->ActiveSelf());
    Frames(8);
    EXPECT_TRUE(h.root->ActiveSelf()) << "half a second of game time after the finger lifted";

    // Game time: nothing happens while the game is stopped.
    h.reader->OnPointerDownEvent.Raise(engine::Vector2(0.0f));
    h.reader->OnPointerUpEvent.Raise();
    engine::Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_FALSE(h.root->ActiveSelf());
    // Restores the global scale; the countdown then needs 30 frames of its own, and 40 leave a
    // margin.
    engine::Time::SetTimeScale(1.0f);
    Frames(40);
    EXPECT_TRUE(h.root->ActiveSelf());

    // Hidden pages hear no touches and drop the pending show.
    h.reader->OnPointerDownEvent.Raise(engine::Vector2(0.0f));
    h.reader->OnPointerUpEvent.Raise();
    h.element->Hide();
    Frames(60);
    EXPECT_FALSE(h.root->ActiveSelf());
    EXPECT_FALSE(h.reader->OnPointerDownEvent.HasSubscribers());
    // Show applies the default state at once, without waiting for the delay.
    h.element->Show();
    EXPECT_TRUE(h.root->ActiveSelf());
}

TEST_F(Widgets, WithoutADelayTheObjectStaysHiddenUntilTheNextShow) {
    // Zero and negative delays both mean that lifting the finger schedules nothing.
    for (float delay : {0.0f, -1.0f}) {
        InputHider h = MakeHider(delay, false);
        h.element->Show();
        EXPECT_FALSE(h.root->ActiveSelf()) << "shown off by default";
        // Switched on by hand, since the object starts hidden and the touch would otherwise have
        // nothing to change.
        h.root->SetActive(true);
        h.reader->OnPointerDownEvent.Raise(engine::Vector2(0.0f));
        h.reader->OnPointerUpEvent.Raise();
        Frames(300);
        EXPECT_FALSE(h.root->ActiveSelf()) << delay;
        EXPECT_FALSE(h.element->IsWaitingToShow());
    }
}

TEST_F(Widgets, SoundAndHapticButtonsPlayOnTheirChannelWhenClicked) {
    app.AddSystem<engine::AudioSystem>(engine::AudioOutput::Null);
    auto& services = app.AddSystem<engine::DeviceServices>(engine::DeviceOptions{});
    auto* unit = engine::ScriptableObject::CreateInstance<AudioSystemUnit>();
    // One second of mono sound at 8000 samples a second. No frame is stepped between the press and
    // the checks, so the clip cannot have run out.
    std::vector<std::int16_t> samples(8000, 500);
    unit->Clips.push_back(engine::AudioClip::FromSamples("tick", std::move(samples), 1, 8000));

    GameObject* g = ui::CreateUIObject("Buttons");
    auto* button = g->AddComponent<ui::Button>();
    auto* music = g->AddComponent<MusicSoundButton>();
    music->_clickSound = unit;
    auto* taptic = g->AddComponent<TapticButton>();
    EXPECT_EQ(taptic->impactFeedbackType, TapticPlugin::ImpactFeedback::Medium);
    // Moved off the default so that the count under Heavy at the end proves the field is used.
    taptic->impactFeedbackType = TapticPlugin::ImpactFeedback::Heavy;
    // Both components sit on the same button, so the single press below has to reach each of them.
    for (ButtonBase* b : {static_cast<ButtonBase*>(music), static_cast<ButtonBase*>(taptic)}) {
        b->Create();
        b->Show();
    }
    button->Press();
    AudioSystemPool* pool = MusicAudioSystem::Instance()->Pool();
    int playing = 0;
    // Counts only sources playing this unit, so exactly one means the click was neither lost nor
    // doubled.
    for (AudioSystemAudioSource* s : pool->Sources())
        if (s->IsPlaying() && s->CurrentUnit() == unit) ++playing;
    EXPECT_EQ(playing, 1) << "on the music channel";
    for (AudioSystemAudioSource* s : SfxAudioSystem::Instance()->Pool()->Sources())
        EXPECT_FALSE(s->IsPlaying()) << "not on the effects channel";
    EXPECT_EQ(services.GetHaptics().Count(engine::HapticImpact::Heavy), 1);
}

}  // namespace
