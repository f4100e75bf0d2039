#pragma once
// The network without ads: nothing is ever ready, it initialises one frame after it is asked,
// and a show (which the facade never reaches) reports success at once.
#include "game/services/AdvertisementImplemantationBase.h"

namespace Quorvin {

class DummyAdvertisement : public AdvertisementImplemantationBase {
public:
    bool IsVideoReady() const override { return false; }
    bool IsInterstitialReady() const override { return false; }
    bool IsBannerReady() const override { return false; }
    bool IsRewardedVideoClicked() const override { return false; }
    bool IsInterstitialClicked() const override { return false; }
    bool IsBannerClicked() const override { return false; }
    float BannerHeight() const override { return 255.0f; }
    Gdpr::GdprStatus GdprStatus() const override { return Gdpr::GdprStatus::ShowPopup; }
    void Initialize(AdvertisementSettingsBase* settings, InitializeCallback callback) override;
    void BannerInitialize() override {}
    void ShowVideo(ShowCallback callback) override {
        if (callback) callback(true);
    }
    void ShowInterstitial(ShowCallback callback) override {
        if (callback) callback(true);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadVideo() override {}
    void LoadInterstitial() override {}
    void LoadBanner() override {}
    void OnApplicationPause(bool /*paused*/) override {}
};

class DummyAdvertisementSettings : public AdvertisementSettingsBase {
protected:
    std::unique_ptr<AdvertisementImplemantationBase> NewImplementation() override {
        return std::make_unique<DummyAdvertisement>();
    }
};

}  // namespace Quorvin
