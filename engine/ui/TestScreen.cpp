// A sample screen to check the UI by eye and in picture tests: a title bar, texts in Latin,
// Cyrillic and CJK, two buttons, a filled bar, a radial fill, a toggle and a scroll list cut
// by its mask. Built from code with procedurally drawn rounded sprites (no asset files).
#include <cmath>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/UI.h"

namespace engine::ui {
namespace {

// A white disc with soft edges; nine-sliced it gives rounded rectangles.
std::shared_ptr<Sprite> RoundedSprite() {
    constexpr int kSize = 64;
    auto tex = std::make_shared<Texture2D>(kSize, kSize, glm::u8vec4(255, 255, 255, 0));
    tex->SetName("rounded");
    tex->SetWrap(TextureWrapMode::Clamp);
    const float r = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float a = std::clamp(r - d, 0.0f, 1.0f);
            tex->SetPixel(x, y, glm::u8vec4(255, 255, 255, static_cast<std::uint8_t>(a * 255.0f)));
        }
    tex->Apply();
    auto sprite = Sprite::Create(tex);
    sprite->border = Vector4(30.0f);
    sprite->name = "rounded";
    return sprite;
}

RectTransform* Rect_(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 pivot, Vector2 pos, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(CreateUIObject(name, parent)->GetTransform());
    rt->SetPivot(pivot);
    rt->SetPlacement(anchorMin, anchorMax, pos, size);
    return rt;
}

Image* Panel(RectTransform* rt, const std::shared_ptr<Sprite>& sprite, Color color) {
    auto* img = rt->GetGameObject()->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

Text* Label(Transform* parent, const std::string& text, float size, Color color, TextAnchor align) {
    auto* rt = static_cast<RectTransform*>(CreateUIObject("Text", parent)->GetTransform());
    rt->Stretch();
    auto* t = rt->GetGameObject()->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    t->SetRaycastTarget(false);
    t->SetText(text);
    return t;
}

Button* MakeButton(Transform* parent, const std::string& text, Vector2 pos, Color color,
                   const std::shared_ptr<Sprite>& sprite) {
    RectTransform* rt = Rect_("Button " + text, parent, Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f),
                              pos, Vector2(420, 140));
    Panel(rt, sprite, color);
    auto* b = rt->GetGameObject()->AddComponent<Button>();
    Label(rt, text, 56, Color::white, TextAnchor::MiddleCenter)->SetFontStyle(FontStyles::Bold);
    return b;
}

}  // namespace

GameObject* BuildTestScreen() {
    if (!EventSystem::Current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasObject = CreateUIObject("TestScreen");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();  // 1080 x 1920 reference
    canvasObject->AddComponent<GraphicRaycaster>();
    Transform* root = canvasObject->GetTransform();
    const std::shared_ptr<Sprite> rounded = RoundedSprite();
    const Color ink(0.12f, 0.13f, 0.18f, 1.0f);

    // Title bar across the top, kept inside the safe area's top.
    RectTransform* bar =
        Rect_("TitleBar", root, Vector2(0, 1), Vector2(1, 1), Vector2(0.5f, 1), Vector2(0), Vector2(0, 200));
    bar->GetGameObject()->AddComponent<Image>()->SetColor(Color(0.16f, 0.2f, 0.32f, 0.95f));
    Label(bar, "<b>UI toolkit</b>  <color=#ffd24a>sample</color>", 72, Color::white,
          TextAnchor::MiddleCenter);

    // Texts in three scripts on a card.
    RectTransform* card = Rect_("Card", root, Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1),
                                Vector2(0, -240), Vector2(980, 300));
    Panel(card, rounded, Color(0.96f, 0.96f, 0.98f, 0.97f));
    RectTransform* lines =
        Rect_("Lines", card, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(-60, -40));
    Text* texts = Label(lines, "Hello, world!\nПривет, мир!\n奖金关卡  <s>old</s> <size=40>small</size>", 64,
                        ink, TextAnchor::MiddleLeft);
    texts->SetLineSpacing(1.05f);

    MakeButton(root, "Play", Vector2(-250, -650), Color(0.18f, 0.62f, 0.34f, 1.0f), rounded);
    MakeButton(root, "Настройки", Vector2(250, -650), Color(0.85f, 0.35f, 0.25f, 1.0f), rounded);

    // A progress bar filled to 65 %, with its value written on it.
    RectTransform* track = Rect_("ProgressBar", root, Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f),
                                 Vector2(-110, -860), Vector2(760, 80));
    Panel(track, rounded, Color(0.2f, 0.22f, 0.28f, 0.9f));
    RectTransform* fillRt =
        Rect_("Fill", track, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(-16, -16));
    Image* fill = fillRt->GetGameObject()->AddComponent<Image>();
    fill->SetColor(Color(1.0f, 0.78f, 0.2f, 1.0f));
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.65f);
    Label(track, "65%", 48, Color::white, TextAnchor::MiddleCenter);

    // A radial timer next to it.
    RectTransform* dial = Rect_("Timer", root, Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f),
                                Vector2(390, -860), Vector2(120, 120));
    auto* dialBack = dial->GetGameObject()->AddComponent<Image>();
    dialBack->SetSprite(rounded);
    dialBack->SetColor(Color(0.2f, 0.22f, 0.28f, 0.9f));
    RectTransform* sweep =
        Rect_("Sweep", dial, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(-20, -20));
    Image* sweepImg = sweep->GetGameObject()->AddComponent<Image>();
    sweepImg->SetSprite(rounded);
    sweepImg->SetColor(Color(0.35f, 0.75f, 1.0f, 1.0f));
    sweepImg->SetType(Image::Type::Filled);
    sweepImg->SetFillOrigin(Image::Origin360Top);
    sweepImg->SetFillAmount(0.7f);

    // A scroll list of rows, scrolled a little so the mask cuts the first and last rows.
    RectTransform* view = Rect_("ScrollView", root, Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0.5f, 0),
                                Vector2(0, 120), Vector2(900, 760));
    Panel(view, rounded, Color(0.9f, 0.92f, 0.96f, 0.95f));
    RectTransform* viewport =
        Rect_("Viewport", view, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(-40, -40));
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    RectTransform* content =
        Rect_("Content", viewport, Vector2(0, 1), Vector2(1, 1), Vector2(0.5f, 1), Vector2(0), Vector2(0));
    auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(12);
    column->SetChildForceExpandHeight(false);
    content->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    const char* names[] = {"Sword", "Меч", "剑", "Shield", "Щит",   "盾",
                           "Bow",   "Лук", "弓", "Axe",    "Топор", "斧"};
    for (int i = 0; i < 12; ++i) {
        RectTransform* row =
            Rect_("Row", content, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(100, 100));
        row->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(110);
        Panel(row, rounded, i % 2 ? Color(1, 1, 1, 1) : Color(0.82f, 0.88f, 1.0f, 1));
        RectTransform* icon = Rect_("Icon", row, Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0.5f),
                                    Vector2(20, 0), Vector2(80, 80));
        auto* iconImg = icon->GetGameObject()->AddComponent<Image>();
        iconImg->SetSprite(rounded);
        iconImg->SetColor(Color::HSVToRGB(i / 12.0f, 0.6f, 0.95f));
        RectTransform* textRt =
            Rect_("Name", row, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(60, 0), Vector2(-160, 0));
        Label(textRt, std::to_string(i + 1) + ". " + names[i], 52, ink, TextAnchor::MiddleLeft);
    }
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    Canvas::ForceUpdateCanvases();
    scroll->SetVerticalNormalizedPosition(0.8f);
    return canvasObject;
}

}  // namespace engine::ui
