// Button and element bases: clicks only while the page is shown, keyed bus buttons, the inverse
// switch, image scalers and the pointer listener's release on focus loss.
#include <memory>

#include "ScreensTestSupport.h"
#include "engine/render/Texture2D.h"
#include "game/core/components/ButtonBase.h"
#include "game/core/components/ButtonClickListener.h"
#include "game/core/components/ButtonListener.h"
#include "game/core/components/ImageScaler.h"
#include "game/core/components/SwitchableUiElementBase.h"
#include "game/core/services/EventsManager.h"

using namespace screentest;
using namespace Quorvin;

namespace {

// Small subclasses stand in for game elements and record the calls they get, so that the tests can
// compare counts and lists. The tests build an element on a fresh object, fill in the fields that
// a template would normally set, and start it through a page, through Create or by activating its
// object. After that they press, resize or step a frame and check what came through.
class CountingButton : public ButtonBase {
public:
    int clicks = 0;
    void Click() override { ++clicks; }
};

// Keeps the values that reach SetActivity, which is after SwitchActivity has applied the inverse
// flag. A list also shows how many calls were made.
class RecordingSwitch : public SwitchableUiElementBase {
public:
    std::vector<bool> set;
    void SetActivity(bool isActive) override { set.push_back(isActive); }
};

// Writes each event as its key and the number of parameters: "open_shop" sent without parameters
// becomes "open_shop/0".
class BusRecorder : public IEventHandler {
public:
    std::vector<std::string> keys;
    void OnEvent(const std::string& key, const EventParameters& parameters) override {
        keys.push_back(key + "/" + std::to_string(parameters.size()));
    }
};

using ElementsTest = ScreensTest;

TEST_F(ElementsTest, ButtonBaseClicksOnlyBetweenItsPagesShowAndHide) {
    auto* page = MakePage<MenuScreen>("Page");
    GameObject* object = ui::CreateUIObject("Play", page->GetTransform());
    object->AddComponent<ui::Image>();
    auto* button = object->AddComponent<ui::Button>();
    auto* base = object->AddComponent<CountingButton>();
    // Create looks up the button on the object but does not start listening, so the press that
    // follows is not counted.
    page->Create();
    EXPECT_EQ(base->GetButton(), button) << "takes the button of its own object";
    button->Press();
    EXPECT_EQ(base->clicks, 0);
    page->Initialize(nullptr);
    page->Show();
    button->Press();
    EXPECT_EQ(base->clicks, 1);
    page->Hide(std::nullopt);
    button->Press();
    EXPECT_EQ(base->clicks, 1);
    page->Show();
    button->Press();
    // A subscription left over from the first show would make this press count twice and give 3.
    EXPECT_EQ(base->clicks, 2) << "listens again after the next show, once";
}

TEST_F(ElementsTest, ButtonClickListenerSendsItsKeyWhileEnabled) {
    BusRecorder recorder;
    // The bus is given the address of a local object, so the test must unsubscribe it before the
    // recorder goes out of scope.
    EventsManager::Instance()->Subscribe("open_shop", &recorder);
    GameObject* object = ui::CreateUIObject("Shop");
    // The object stays inactive while it is put together, so the listener is first enabled with
    // its key and button already set.
    object->SetActive(false);
    object->AddComponent<ui::Image>();
    auto* button = object->AddComponent<ui::Button>();
    auto* listener = object->AddComponent<ButtonClickListener>();
    listener->_key = "open_shop";
    listener->_button = button;
    object->SetActive(true);
    button->Press();
    // Three presses are made and two are recorded: the one made while the component is disabled
    // must send nothing.
    listener->SetEnabled(false);
    button->Press();
    listener->SetEnabled(true);
    button->Press();
    EXPECT_EQ(recorder.keys, (std::vector<std::string>{"open_shop/0", "open_shop/0"}));
    EventsManager::Instance()->Unsubscribe("open_shop", &recorder);
}

TEST_F(ElementsTest, InverseElementsAreSetToTheOppositeState) {
    struct Case {
        bool inverse;
        bool asked;
        bool set;
    };
    // The value passed on is the asked one, flipped when inverse is set: asked true with inverse
    // true gives false.
    const Case cases[] = {
        {false, true, true}, {false, false, false}, {true, true, false}, {true, false, true}};
    for (const Case& c : cases) {
        auto* element = GameObject::Create("Switch")->AddComponent<RecordingSwitch>();
        element->SetIsInverse(c.inverse);
        element->SwitchActivity(c.asked);
        // Comparing the whole list also proves that SwitchActivity made exactly one call.
        EXPECT_EQ(element->set, (std::vector<bool>{c.set})) << c.inverse << " " << c.asked;
    }
}

// The texture is at least 1 by 1, while the sprite's rect keeps the asked size. A width of 0
// therefore gives a zero-width sprite on a valid texture.
std::shared_ptr<engine::Sprite> SpriteOf(int width, int height) {
    auto texture = std::make_shared<engine::Texture2D>(width > 0 ? width : 1, height > 0 ? height : 1);
    return engine::Sprite::Create(texture,
                                  engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

TEST_F(ElementsTest, ImageScalerKeepsTheSpriteAspectOnTheDrivingSide) {
    struct Case {
        ImageScaler::ScaleType type;
        engine::Vector2 rect;
        int spriteW, spriteH;
        engine::Vector2 expected;
    };
    // The driving side is kept and the other follows the sprite's ratio. For 100 by 50, a width of
    // 200 gives a height of 200 * 50 / 100 = 100, and a height of 300 gives a width of 300 * 100 /
    // 50 = 600. A width of 0 has no usable ratio, so the rect stays as it was.
    const Case cases[] = {
        {ImageScaler::ScaleType::Width, {200, 40}, 100, 50, {200, 100}},
        {ImageScaler::ScaleType::Height, {10, 300}, 100, 50, {600, 300}},
        {ImageScaler::ScaleType::Width, {200, 40}, 0, 50, {200, 40}},  // a zero-size sprite is ignored
    };
    for (const Case& c : cases) {
        GameObject* object = ui::CreateUIObject("Picture");
        auto* rect = static_cast<ui::RectTransform*>(object->GetTransform());
        rect->SetSizeDelta(c.rect);
        auto* image = object->AddComponent<ui::Image>();
        image->SetSprite(SpriteOf(c.spriteW, c.spriteH));
        auto* scaler = object->AddComponent<ImageScaler>();
        // The references are set by hand and must be in place before Create, which does the first
        // scaling.
        scaler->_image = image;
        scaler->_rectTransform = rect;
        scaler->_scaleType = c.type;
        scaler->Create();
        EXPECT_EQ(rect->SizeDelta(), c.expected) << static_cast<int>(c.type) << " " << c.spriteW;
    }
}

TEST_F(ElementsTest, ImageScalerFollowsOutsideResizes) {
    GameObject* object = ui::CreateUIObject("Picture");
    auto* rect = static_cast<ui::RectTransform*>(object->GetTransform());
    rect->SetSizeDelta({200, 10});
    auto* image = object->AddComponent<ui::Image>();
    image->SetSprite(SpriteOf(100, 50));
    auto* scaler = object->AddComponent<ImageScaler>();
    scaler->_image = image;
    scaler->_rectTransform = rect;
    scaler->Create();
    // Someone else widens the rect after Create and leaves the height at 10. The next frame must
    // bring it to 400 * 50 / 100 = 200. The scale type is not set here, so the default drives by
    // width.
    rect->SetSizeDelta({400, 10});
    app.Step();
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(400, 200));
}

TEST_F(ElementsTest, ScreenSizeScalerFillsTheScreenHeight) {
    GameObject* object = ui::CreateUIObject("Background");
    auto* rect = static_cast<ui::RectTransform*>(object->GetTransform());
    auto* image = object->AddComponent<ui::Image>();
    // The ratio is 300 to 400, so a screen height of 1920 gives a width of 1920 * 300 / 400 =
    // 1440. The rect gets no size here, since the screen drives this scaler and not the rect.
    image->SetSprite(SpriteOf(300, 400));
    auto* scaler = object->AddComponent<ScreenSizeImageScaler>();
    scaler->_image = image;
    scaler->_rectTransform = rect;
    scaler->_scaleType = ImageScaler::ScaleType::Height;
    scaler->Create();
    // The size comes out of float arithmetic, so a difference of up to 0.01 is accepted.
    EXPECT_NEAR(rect->SizeDelta().x, 1440.0f, 1e-2f);
    EXPECT_NEAR(rect->SizeDelta().y, 1920.0f, 1e-2f);
}

TEST_F(ElementsTest, ButtonListenerReleasesAHeldPressWhenFocusIsLost) {
    GameObject* object = ui::CreateUIObject("Pad", canvasRoot());
    auto* rect = static_cast<ui::RectTransform*>(object->GetTransform());
    rect->SetSizeDelta({400, 400});
    // The pointer finds objects through their graphics, so the pad needs an image to be hit at
    // all.
    object->AddComponent<ui::Image>();
    auto* listener = object->AddComponent<ButtonListener>();
    int downs = 0, ups = 0, clicks = 0;
    listener->EventPointerDown.Subscribe([&] { ++downs; });
    listener->EventPointerUp.Subscribe([&] { ++ups; });
    listener->EventPointerClick.Subscribe([&] { ++clicks; });
    const engine::Vector2 centre(540, 960);
    // A complete press first, as the baseline: one down, one up and one click.
    events->ProcessPointer(0, ui::PointerPhase::Began, centre);
    events->ProcessPointer(0, ui::PointerPhase::Ended, centre);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);
    // This press gets no Ended phase. The focus loss has to supply the release, or the button
    // would stay held.
    events->ProcessPointer(0, ui::PointerPhase::Began, centre);
    app.Focus(false);
    // The check asks for at least one more release and does not limit how many arrive. The click
    // count stays at 1, because a release forced by focus loss is not a click.
    EXPECT_GE(ups, 2) << "the focus loss releases the press";
    EXPECT_EQ(clicks, 1);
}

}  // namespace
