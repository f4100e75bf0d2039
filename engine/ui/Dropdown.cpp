/*
 * Keeps a chosen index in step with a caption, and builds a temporary list of toggles to change
 * it. Show creates the blocker and list under the root canvas and holds them by weak references; a
 * row click goes through OnItemChosen to Hide and then Set, which clamps, refreshes the caption
 * and raises the event. Rows are built from the options present when Show runs, so later option
 * changes appear only after reopening.
 */
#include "engine/ui/Dropdown.h"

#include "engine/data/Archive.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {
// The open list and its blocker sit above everything on the root canvas.
constexpr int kBlockerOrder = 29999;
// One above the blocker, so rows get their clicks while clicks outside the list land on the
// blocker.
constexpr int kListOrder = 30000;

RectTransform* RectOf(GameObject* g) {
    return static_cast<RectTransform*>(g->GetTransform());
}

void AddLayer(GameObject* g, int order) {
    auto* c = g->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(order);
    g->AddComponent<GraphicRaycaster>();
}

// The corners of `rect` (bottom-left, top-right) in the local space of `space`.
void CornersIn(const RectTransform* rect, const RectTransform* space, Vector2& bl, Vector2& tr) {
    // World corners run around the rectangle from the bottom-left, so 0 and 2 are the opposite
    // corners needed.
    Vector3 w[4];
    rect->GetWorldCorners(w);
    bl = Vector2(space->InverseTransformPoint(w[0]));
    tr = Vector2(space->InverseTransformPoint(w[2]));
}

Text* AddLabel(GameObject* parent, const std::string& name, const std::string& text, const Text* style,
               float left, float right) {
    GameObject* g = CreateUIObject(name, parent->GetTransform());
    RectTransform* rt = RectOf(g);
    rt->Stretch();
    rt->SetOffsetMin(Vector2(left, 0.0f));
    // The right inset is negated because the maximum offset is measured from the top-right corner:
    // insets of 40 and 8 in a row 200 wide leave the text from 40 to 192.
    rt->SetOffsetMax(Vector2(-right, 0.0f));
    auto* t = g->AddComponent<Text>();
    if (style) {
        t->SetFont(style->GetFont());
        t->SetFontSize(style->FontSize());
        t->SetColor(style->GetColor());
    } else {
        t->SetFontSize(28.0f);
        t->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    }
    t->SetAlignment(TextAnchor::MiddleLeft);
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // Keeps the label from catching the pointer in place of the row behind it.
    t->SetRaycastTarget(false);
    t->SetText(text);
    return t;
}
}  // namespace

void Dropdown::SetCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Pulls the old index into the new list without an event. Set returns early when the index is
    // unchanged, so the refresh below is still needed to show the new option's text.
    Set(value_, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options_.push_back(OptionData{t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Assigned directly, so clearing raises no event.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool sendCallback) {
    // With 5 options, 9 becomes 4 and -1 becomes 0; an empty list gives 0.
    v = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    // Raised last, so handlers already see the new value and caption.
    if (sendCallback) onValueChanged_.Raise(value_);
}

void Dropdown::RefreshShownValue() {
    // Clamps again because loading writes value_ without going through Set.
    const OptionData* o =
        options_.empty() ? nullptr : &options_[std::clamp(value_, 0, static_cast<int>(options_.size()) - 1)];
    if (Text* t = captionText_.Get()) t->SetText(o ? o->text : std::string());
    if (Image* i = captionImage_.Get()) {
        i->SetSprite(o ? o->image : nullptr);
        // Hides the caption image when the option has no sprite.
        i->SetEnabled(o && o->image);
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    Show();
}

std::vector<Toggle*> Dropdown::Items() const {
    std::vector<Toggle*> out;
    for (auto& r : items_)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActive() || !IsInteractable() || options_.empty()) return;
    Canvas* canvas = Canvas::Of(GetGameObject());
    if (!canvas) return;
    RectTransform* root = canvas->RootCanvas()->GetRectTransform();

    GameObject* blocker = CreateUIObject("Blocker", root);
    RectOf(blocker)->Stretch();
    AddLayer(blocker, kBlockerOrder);
    // Fully transparent, but gives the blocker's button a graphic that pointers can hit.
    blocker->AddComponent<Image>()->SetColor(Color::clear);
    blocker->AddComponent<Button>()->OnClick().Subscribe(this, [this] { Hide(); });

    // Placement: under the dropdown (or where the template says), above it if it would leave
    // the canvas.
    const int n = static_cast<int>(options_.size());
    // All placement is done in the root's local space, so the result can be compared with the
    // root's own rectangle.
    Vector2 bl, tr;
    CornersIn(GetRectTransform(), root, bl, tr);
    float width = tr.x - bl.x;
    // At the default sizes, 5 options give 200 and 10 give 400, capped to 300. A template replaces
    // this height, cap included.
    float height = std::min(n * itemHeight_, maxListHeight_);
    Vector2 topLeft(bl.x, bl.y);
    if (RectTransform* t = template_.Get()) {
        Vector2 tbl, ttr;
        CornersIn(t, root, tbl, ttr);
        width = ttr.x - tbl.x;
        height = ttr.y - tbl.y;
        topLeft = Vector2(tbl.x, ttr.y);
    }
    // For a dropdown from y = -800 to -740, a height of 300 and a canvas bottom at -960, the list
    // would end at -1100. Its top moves to -440, so its bottom rests on the dropdown's top edge.
    if (topLeft.y - height < root->GetRect().yMin()) topLeft.y = tr.y + height;

    GameObject* list = CreateUIObject("Dropdown List", root);
    RectTransform* lrt = RectOf(list);
    lrt->SetPivot(Vector2(0.0f, 1.0f));
    lrt->SetPlacement(Vector2(0.5f), Vector2(0.5f), topLeft, Vector2(width, height));
    AddLayer(list, kListOrder);
    auto* background = list->AddComponent<Image>();
    background->SetColor(Color(0.97f, 0.97f, 0.97f, 1.0f));
    if (RectTransform* t = template_.Get())
        if (auto* ti = t->GetGameObject()->GetComponent<Image>()) {
            background->SetSprite(ti->GetSprite());
            background->SetType(ti->GetType());
            background->SetColor(ti->GetColor());
        }

    GameObject* viewport = CreateUIObject("Viewport", lrt);
    RectOf(viewport)->Stretch();
    viewport->AddComponent<RectMask2D>();
    GameObject* content = CreateUIObject("Content", viewport->GetTransform());
    RectOf(content)->SetPivot(Vector2(0.5f, 1.0f));
    // Anchored across the viewport's top edge, so zero width means full width. The height covers
    // every row, even those beyond the visible part.
    RectOf(content)->SetPlacement(Vector2(0, 1), Vector2(1, 1), Vector2(0.0f),
                                  Vector2(0.0f, n * itemHeight_));
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->SetContent(RectOf(content));
    scroll->SetViewport(RectOf(viewport));
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);

    // May be null when neither text is set; AddLabel then uses its own size and colour.
    const Text* style = itemText_.Get() ? itemText_.Get() : captionText_.Get();
    items_.clear();
    for (int i = 0; i < n; ++i) {
        GameObject* item =
            CreateUIObject("Item " + std::to_string(i) + ": " + options_[i].text, content->GetTransform());
        RectTransform* irt = RectOf(item);
        irt->SetPivot(Vector2(0.5f, 1.0f));
        // Rows hang from the top of the content: at a height of 40, row 2 starts at -80.
        irt->SetPlacement(Vector2(0, 1), Vector2(1, 1), Vector2(0.0f, -i * itemHeight_),
                          Vector2(0.0f, itemHeight_));
        item->AddComponent<Image>()->SetColor(Color::white);
        auto* toggle = item->AddComponent<Toggle>();
        // Set before subscribing and without notifying, so building the list chooses nothing.
        toggle->SetIsOnWithoutNotify(i == value_);
        Text* check = AddLabel(item, "Item Checkmark", "\u2713", style, 8.0f, 0.0f);
        toggle->SetGraphic(check);
        AddLabel(item, "Item Label", options_[i].text, style, itemHeight_, 8.0f);
        // The toggle's new state is ignored, so clicking the already chosen row still closes the
        // list; Set then finds no change and raises nothing.
        toggle->OnValueChanged().Subscribe(this, [this, i](bool) { OnItemChosen(i); });
        items_.emplace_back(toggle);
    }
    // IsExpanded is true from here on. In the scroll step below, 1 is the top and 0 the bottom:
    // value 3 of 10 options gives 1 - 3/9, about 0.67, and n > 1 avoids dividing by zero.
    list_ = list;
    blocker_ = blocker;
    // Scrolled so the chosen option shows.
    if (n * itemHeight_ > height && n > 1)
        scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(value_) / (n - 1));
}

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) Object::Destroy(l);
    if (GameObject* b = blocker_.Get()) Object::Destroy(b);
    // Resetting the references makes IsExpanded false at once. Calling Hide on a closed list finds
    // them empty and destroys nothing.
    list_.Reset();
    blocker_.Reset();
    items_.clear();
}

void Dropdown::OnItemChosen(int index) {
    // Closing first means a change handler sees a closed dropdown and may call Show again without
    // this Hide destroying the new list.
    Hide();
    SetValue(index);
}

}  // namespace engine::ui

namespace engine::ui {

void Dropdown::OptionData::Serialize(Archive& ar) {
    ar.Field("_text", text, std::string());
    ar.Field("_image", image, std::shared_ptr<Sprite>());
}

// The open list, blocker and rows are left out, as they exist only while the dropdown is expanded.
void Dropdown::Serialize(Archive& ar) {
    Selectable::Serialize(ar);
    ar.Field("_captionText", captionText_);
    ar.Field("_captionImage", captionImage_);
    ar.Field("_itemText", itemText_);
    ar.Field("_template", template_);
    ar.Field("_itemHeight", itemHeight_, 40.0f);
    ar.Field("_maxListHeight", maxListHeight_, 300.0f);
    ar.Field("_options", options_);
    ar.Field("_value", value_, 0);
}

}  // namespace engine::ui
