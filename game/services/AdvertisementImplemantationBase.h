#pragma once
// One ad network behind the ads facade, and the settings assets that choose it: each settings
// class makes its own implementation, once per asset, on first use of Implementation().
#include <functional>
#include <memory>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "game/core/locator/MultiPlatformInfo.h"
#include "game/services/BannerShowInfo.h"
#include "game/services/GdprStatus.h"

namespace Quorvin {

class AdvertisementSettingsBase;

class AdvertisementImplemantationBase : public engine::Trackable {
public:
    using InitializeCallback = std::function<void()>;
    // Reports the outcome of one show, once.
    using ShowCallback = std::function<void(bool)>;

    ~AdvertisementImplemantationBase() override = default;

    virtual bool IsVideoReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsBannerReady() const = 0;
    virtual bool IsRewardedVideoClicked() const = 0;
    virtual bool IsInterstitialClicked() const = 0;
    virtual bool IsBannerClicked() const = 0;
    virtual float BannerHeight() const = 0;
    virtual Gdpr::GdprStatus GdprStatus() const = 0;
    // Starts the network; `callback` runs once when it has initialised.
    virtual void Initialize(AdvertisementSettingsBase* settings, InitializeCallback callback) = 0;
    virtual void BannerInitialize() = 0;
    virtual void ShowVideo(ShowCallback callback) = 0;
    virtual void ShowInterstitial(ShowCallback callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) = 0;

    engine::Event<> OnBannerLoaded;

protected:
    void InvokeLoadBannerEvent() { OnBannerLoaded.Raise(); }
};

class AdvertisementSettingsBase : public engine::ScriptableObject {
public:
    bool UseDebug = false;
    bool ShouldShowBannerOnLoad = false;
    float BannerLoadingDelay = 30.0f;  // real seconds from the facade's start to BannerInitialize
    engine::Color BannerBackgroundColor;
    CommonBannerHeightLocation BannerHeightLocation = CommonBannerHeightLocation::Bottom;
    float BannerHeightRatio = 0.1f;  // share of the screen height

    // The implementation of this asset, made on first use and kept with the asset.
    AdvertisementImplemantationBase* Implementation();

    void Serialize(engine::Archive& ar) override;

protected:
    virtual std::unique_ptr<AdvertisementImplemantationBase> NewImplementation() = 0;

private:
    std::unique_ptr<AdvertisementImplemantationBase> _implementation;
};

// The settings asset of each phone platform.
class MultiPlatformAdvertisementSettings : public MultiPlatformInfo<engine::Ref<AdvertisementSettingsBase>> {
public:
    using MultiPlatformInfo<engine::Ref<AdvertisementSettingsBase>>::MultiPlatformInfo;
};

}  // namespace Quorvin
