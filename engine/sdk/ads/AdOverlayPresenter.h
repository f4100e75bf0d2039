#pragma once
// Draws the ad stand-in's placeholder ads in the window, on a UI canvas above every game canvas:
// a full-screen ad is a dark panel with a big "AD" badge, its kind and placement, a countdown
// and a close button that only works once the stand-in says the ad may be closed; a tap on the
// panel elsewhere is a click on the ad. Banners are strips of their background colour and
// adaptive height at their screen position, with an "AD" badge.
//
//   AdOverlayPresenter::Create(ads);  // after ui::UISystem::Install; the player now closes ads
//
// The overlay object survives scene loads. Without an event system in the scene it brings one
// while something is on screen, so the player can always close the ad.
#include <map>
#include <string>

#include "engine/object/Component.h"
#include "engine/sdk/ads/AdPresenter.h"

namespace engine {
class GameObject;
class AdMediationStandIn;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class AdOverlayPresenter final : public Behaviour, public IAdPresenter {
public:
    // Above any canvas the game sorts.
    static constexpr int kSortingOrder = 30000;

    // Builds the overlay canvas, links it to `ads` and sets ads to wait for the player
    // (autoCloseSeconds = 0). The stand-in must outlive the overlay's clicks.
    static AdOverlayPresenter* Create(AdMediationStandIn& ads);

    void BeginAd(const AdPresentation& ad) override;
    void UpdateAd(double secondsLeft, bool closable) override;
    void EndAd() override;
    void UpdateBanner(const BannerPresentation& banner) override;

    // What is on screen (tests and the debug menu).
    GameObject* AdPanel() const;
    ui::Button* CloseButton() const { return closeButton_; }
    const ui::Text* KindText() const { return kind_; }
    const ui::Text* CountdownText() const { return countdown_; }
    GameObject* BannerStrip(const std::string& adUnitId) const;

private:
    void BuildPanel();
    GameObject* StripFor(const std::string& adUnitId);
    void SetClosable(bool closable);
    // An event system while something clickable is up, when the scene has none.
    void UpdateInput();

    AdMediationStandIn* ads_ = nullptr;
    GameObject* banners_ = nullptr;  // container, below the panel
    GameObject* panel_ = nullptr;
    ui::Text* kind_ = nullptr;
    ui::Text* placement_ = nullptr;
    ui::Text* countdown_ = nullptr;
    ui::Button* closeButton_ = nullptr;
    ui::Image* closeImage_ = nullptr;
    ui::Text* closeLabel_ = nullptr;
    std::map<std::string, GameObject*> strips_;  // children of banners_, by ad unit
    GameObject* ownEventSystem_ = nullptr;
    AdFormat format_ = AdFormat::Interstitial;
    bool showing_ = false;
    bool closable_ = false;
    int shownSeconds_ = -1;
};

}  // namespace engine
