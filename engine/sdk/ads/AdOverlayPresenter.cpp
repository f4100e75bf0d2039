#include "engine/sdk/ads/AdOverlayPresenter.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Application.h"
#include "engine/sdk/ads/AdMediationStandIn.h"
#include "engine/ui/UI.h"

namespace engine {
namespace {

// The canvas is 1080 units wide whatever the screen (the scaler matches the width).
constexpr float kCanvasWidth = 1080.0f;
const Color kPanelColor(0.05f, 0.06f, 0.09f, 1.0f);
const Color kBadgeColor(1.0f, 0.8f, 0.15f, 1.0f);
const Color kInk(0.08f, 0.08f, 0.1f, 1.0f);
const Color kMuted(0.65f, 0.68f, 0.75f, 1.0f);
const Color kCloseIdle(0.3f, 0.32f, 0.38f, 0.6f);
const Color kBannerFallback(0.85f, 0.86f, 0.9f, 1.0f);

// Anchors from 0 to 1 with size 0 fill the parent, as the panel and the banner container do; equal
// anchors give a fixed size. The cast is unchecked and relies on CreateUIObject making a
// RectTransform.
ui::RectTransform* Rect_(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 pivot, Vector2 pos, Vector2 size) {
    auto* rt = static_cast<ui::RectTransform*>(ui::CreateUIObject(name, parent)->GetTransform());
    rt->SetPivot(pivot);
    rt->SetPlacement(anchorMin, anchorMax, pos, size);
    return rt;
}

ui::Image* Fill(ui::RectTransform* rt, Color color) {
    auto* img = rt->GetGameObject()->AddComponent<ui::Image>();
    img->SetColor(color);
    return img;
}

ui::Text* Label(Transform* parent, const std::string& text, float size, Color color,
                ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
    auto* rt = static_cast<ui::RectTransform*>(ui::CreateUIObject("Text", parent)->GetTransform());
    rt->Stretch();
    auto* t = rt->GetGameObject()->AddComponent<ui::Text>();
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    // Text must not catch taps, or it would cover the button it labels.
    t->SetRaycastTarget(false);
    t->SetText(text);
    return t;
}

// A button whose look the overlay sets itself (no tint on press).
ui::Button* PlainButton(ui::RectTransform* rt) {
    auto* b = rt->GetGameObject()->AddComponent<ui::Button>();
    b->SetTransition(ui::Selectable::Transition::None);
    return b;
}

// A yellow "AD" badge, as ad creatives carry, of `height` units.
void Badge(Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 pos, float height) {
    // The same point serves as both anchors, so the size is fixed: height 300 gives a 480 by 300
    // badge, height 90 one of 144 by 90.
    ui::RectTransform* rt =
        Rect_("AdBadge", parent, anchor, anchor, pivot, pos, Vector2(height * 1.6f, height));
    Fill(rt, kBadgeColor)->SetRaycastTarget(false);
    Label(rt, "AD", height * 0.72f, kInk)->SetFontStyle(ui::FontStyles::Bold);
}

}  // namespace

AdOverlayPresenter* AdOverlayPresenter::Create(AdMediationStandIn& ads) {
    GameObject* root = ui::CreateUIObject("AdOverlay");
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = root->AddComponent<ui::CanvasScaler>();  // 1080 x 1920 reference
    // Matching the width is what makes kCanvasWidth true; another value would upset the dp
    // conversion in UpdateBanner.
    scaler->SetMatchWidthOrHeight(0.0f);
    root->AddComponent<ui::GraphicRaycaster>();
    if (Application* app = Application::Current()) app->Scenes().DontDestroyOnLoad(root);
    auto* self = root->AddComponent<AdOverlayPresenter>();
    self->ads_ = &ads;
    // An empty full-size parent for all strips, so that BeginAd can lift the panel above every
    // banner by reordering one sibling.
    self->banners_ =
        Rect_("Banners", root->GetTransform(), Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(0))
            ->GetGameObject();
    ads.SetPresenter(self, self);
    // This overwrites an earlier auto-close setting; a value meant to apply with the overlay has
    // to be set after Create.
    ads.Settings().autoCloseSeconds = 0.0;
    return self;
}

void AdOverlayPresenter::BuildPanel() {
    ui::RectTransform* panel =
        Rect_("AdPanel", GetTransform(), Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(0));
    panel_ = panel->GetGameObject();
    // Unlike the badge's image, this one stays a raycast target, which is how taps reach the
    // panel's button.
    Fill(panel, kPanelColor);
    // A tap anywhere on the ad but its close button opens the advertiser's page: a click.
    PlainButton(panel)->OnClick().Subscribe(this, [this] {
        if (showing_ && ads_) ads_->ClickCurrentAd();
    });

    Badge(panel, Vector2(0.5f), Vector2(0.5f), Vector2(0, 330), 300.0f);
    kind_ = Label(
        Rect_("Kind", panel, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0, 60), Vector2(1000, 120)),
        "", 84, Color::white);
    kind_->SetFontStyle(ui::FontStyles::Bold);
    placement_ = Label(Rect_("Placement", panel, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0, -60),
                             Vector2(1000, 160)),
                       "", 50, kMuted);
    Label(Rect_("Hint", panel, Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0, 140),
                Vector2(1000, 80)),
          "Placeholder ad. Tap to visit the advertiser", 42, kMuted);

    // The countdown sits top left, the close button top right, below a notch.
    countdown_ = Label(Rect_("Countdown", panel, Vector2(0, 1), Vector2(0, 1), Vector2(0, 1),
                             Vector2(50, -80), Vector2(700, 140)),
                       "", 60, Color::white, ui::TextAnchor::MiddleLeft);
    ui::RectTransform* close =
        Rect_("CloseButton", panel, Vector2(1), Vector2(1), Vector2(1), Vector2(-50, -80), Vector2(140, 140));
    closeImage_ = Fill(close, kCloseIdle);
    closeButton_ = PlainButton(close);
    closeButton_->OnClick().Subscribe(this, [this] {
        // closable_ is tested here as well as through the button's interactable state, so a click
        // callback alone cannot end the ad before its countdown.
        if (showing_ && closable_ && ads_) ads_->CloseCurrentAd();
    });
    closeLabel_ = Label(close, "X", 84, kMuted);
    closeLabel_->SetFontStyle(ui::FontStyles::Bold);
}

void AdOverlayPresenter::BeginAd(const AdPresentation& ad) {
    // The panel is built once; later ads only change its texts and state, so nothing from the
    // previous ad may be left unset below.
    if (!panel_) BuildPanel();
    format_ = ad.format;
    // Must be set before UpdateAd, which returns at once when no ad is showing.
    showing_ = true;
    kind_->SetText(ad.format == AdFormat::Rewarded ? "Rewarded video" : "Interstitial");
    placement_->SetText("Placement: " + (ad.placement.empty() ? std::string("none") : ad.placement) +
                        "\nAd unit: " + ad.adUnitId);
    panel_->GetTransform()->SetAsLastSibling();
    panel_->SetActive(true);
    // No countdown yields -1, so the first UpdateAd always writes the text, even if the last ad
    // ended on the same number.
    shownSeconds_ = -1;
    closable_ = true;  // forces the first SetClosable to restyle
    SetClosable(false);
    // An ad without a duration can be closed from its first frame; a 5 second one starts at "5".
    UpdateAd(ad.durationSeconds, ad.durationSeconds <= 0.0);
    UpdateInput();
}

void AdOverlayPresenter::UpdateAd(double secondsLeft, bool closable) {
    if (!showing_) return;
    SetClosable(closable);
    // Repeated on every update because a scene change during the ad can take the game's event
    // system away.
    UpdateInput();
    // Rounding up shows 5 for 4.2 seconds left and 1 for 0.3, so 0 is reached only when the ad may
    // be closed.
    const int seconds = closable ? 0 : std::max(1, static_cast<int>(std::ceil(secondsLeft)));
    // Updates come each tick, but the text is rewritten only when the whole second changes.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    const bool rewarded = format_ == AdFormat::Rewarded;
    if (closable)
        countdown_->SetText(rewarded ? "Reward earned" : "");
    else
        countdown_->SetText((rewarded ? "Reward in " + std::to_string(seconds) + "\u2026"
                                      : "Close in " + std::to_string(seconds)));
}

void AdOverlayPresenter::SetClosable(bool closable) {
    // Skips restyling on unchanged updates, which is why BeginAd flips closable_ before its first
    // call.
    if (closable == closable_) return;
    closable_ = closable;
    closeButton_->SetInteractable(closable);
    closeImage_->SetColor(closable ? Color::white : kCloseIdle);
    closeLabel_->SetColor(closable ? kInk : kMuted);
}

void AdOverlayPresenter::EndAd() {
    showing_ = false;
    // The panel may not exist if this presenter was linked while an ad was already running.
    if (panel_) panel_->SetActive(false);
    UpdateInput();
}

GameObject* AdOverlayPresenter::StripFor(const std::string& adUnitId) {
    // A reference into the map: a new id starts as null, and the assignment below stores the strip
    // for later calls.
    GameObject*& strip = strips_[adUnitId];
    if (strip) return strip;
    ui::RectTransform* rt = Rect_("Banner " + adUnitId, banners_->GetTransform(), Vector2(0.5f),
                                  Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(0));
    strip = rt->GetGameObject();
    Fill(rt, kBannerFallback);
    // The id is captured by value because the callback lives on long after this call returns.
    PlainButton(rt)->OnClick().Subscribe(this, [this, adUnitId] {
        if (ads_) ads_->ClickBanner(adUnitId);
    });
    Badge(rt, Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(16, 0), 90.0f);
    // The caption has to be added last, since UpdateBanner finds it as the strip's last child.
    Label(rt, "Banner ad", 44, kInk);
    return strip;
}

void AdOverlayPresenter::UpdateBanner(const BannerPresentation& banner) {
    // CreateBanner already reports the banner before it has loaded; no strip is built until one is
    // really to be seen.
    if (!banner.visible && !strips_.count(banner.adUnitId)) return;  // nothing drawn yet
    GameObject* strip = StripFor(banner.adUnitId);
    auto* rt = static_cast<ui::RectTransform*>(strip->GetTransform());
    // Density-independent pixels to canvas units: the stand-in's screen is that many dp wide.
    const float screenDp = ads_ ? ads_->Settings().screenWidthDp : 360.0f;
    // With 360 dp this is 3 units per dp, so a 56 dp banner is 168 units high and a side banner
    // 960 wide. A zero or negative width falls back to 360.
    const float perDp = kCanvasWidth / (screenDp > 0.0f ? screenDp : 360.0f);
    const float height = banner.heightDp * perDp;
    // Both start at the centre, so each case below sets only what differs from it.
    float y = 0.5f;
    float x = 0.5f;
    bool fullWidth = false;
    switch (banner.position) {
        case BannerPosition::TopLeft:
            y = 1, x = 0;
            break;
        case BannerPosition::TopCenter:
            y = 1, fullWidth = true;
            break;
        case BannerPosition::TopRight:
            y = 1, x = 1;
            break;
        case BannerPosition::Centered:
            fullWidth = true;
            break;
        case BannerPosition::CenterLeft:
            x = 0;
            break;
        case BannerPosition::CenterRight:
            x = 1;
            break;
        case BannerPosition::BottomLeft:
            y = 0, x = 0;
            break;
        case BannerPosition::BottomCenter:
            y = 0, fullWidth = true;
            break;
        case BannerPosition::BottomRight:
            y = 0, x = 1;
            break;
    }
    // Using the same point for pivot and anchor lays the strip's edge on the screen's edge without
    // an offset.
    rt->SetPivot(Vector2(x, y));
    // Anchored to both sides, the strip takes the canvas width and its size adds only the height.
    if (fullWidth)
        rt->SetPlacement(Vector2(0, y), Vector2(1, y), Vector2(0), Vector2(0, height));
    else  // a standard 320 dp banner at its side
        rt->SetPlacement(Vector2(x, y), Vector2(x, y), Vector2(0), Vector2(320.0f * perDp, height));
    // A creative fills the strip; the background colour shows through only when it is opaque.
    const Color c = banner.backgroundColor;
    // Any alpha above 0 uses the given colour as it is, even a faint one; only a fully transparent
    // colour gets the fallback.
    const Color back = c.a > 0.0f ? c : kBannerFallback;
    strip->GetComponent<ui::Image>()->SetColor(back);
    // Its caption (the last child) stays readable on light and dark colours.
    const float luma = 0.3f * back.r + 0.59f * back.g + 0.11f * back.b;
    Transform* caption = rt->GetChild(rt->ChildCount() - 1);
    caption->GetGameObject()->GetComponent<ui::Text>()->SetColor(luma > 0.55f ? kInk : Color::white);
    strip->SetActive(banner.visible);
    UpdateInput();
}

// Null until the first ad; after that the panel stays, inactive between ads, so test whether it is
// active rather than whether it exists.
GameObject* AdOverlayPresenter::AdPanel() const {
    return panel_;
}

// Null for a banner that has never been visible; a hidden one still returns its inactive strip.
GameObject* AdOverlayPresenter::BannerStrip(const std::string& adUnitId) const {
    auto it = strips_.find(adUnitId);
    return it == strips_.end() ? nullptr : it->second;
}

// Must run after showing_ or a strip's active flag has changed, as it works out the need from
// those alone.
void AdOverlayPresenter::UpdateInput() {
    bool needed = showing_;
    for (const auto& [id, strip] : strips_)
        needed = needed || strip->ActiveSelf();
    // An event system made here stays until nothing is on screen, even if a scene brings its own
    // meanwhile.
    if (needed && !ownEventSystem_ && !ui::EventSystem::Current()) {
        ownEventSystem_ = GameObject::Create("AdEventSystem");
        // As a child of the overlay it survives scene loads together with it.
        ownEventSystem_->GetTransform()->SetParent(GetTransform(), false);
        ownEventSystem_->AddComponent<ui::EventSystem>();
        Log::Info("Ads: no event system in the scene; the ad overlay brings its own");
    } else if (!needed && ownEventSystem_) {
        Object::Destroy(ownEventSystem_);  // deferred: this may run inside its own click
        // Cleared at once, because the object outlives this call and must not be taken for a
        // usable one next time.
        ownEventSystem_ = nullptr;
    }
}

}  // namespace engine
