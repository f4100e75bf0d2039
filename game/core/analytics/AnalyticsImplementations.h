#pragma once
// The four analytics back ends: the log (Editor), the app-analytics SDK (receives the game's
// events), the attribution SDK (only started) and the social SDK (only started and activated).
// The SDKs are the engine's device services; without them the back ends do nothing.
#include "game/core/analytics/IAnalyticsImplementation.h"

namespace Quorvin {

class EditorAnalyticsImplementation : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Editor; }
    void Initialize() override {}
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void ForceSendAll() override {}
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info) override;
};

class AppmetricaAnalyticsImplementation : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Appmetrica; }
    void Initialize() override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void ForceSendAll() override;
    void SendAdRevenue(const AnalyticsAdRevenueInfo&) override {}
};

class AppsflyerAnalyticsImplementation : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Appsflyer; }
    void Initialize() override;
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticsParameters&) override {}
    void ForceSendAll() override {}
    void SendAdRevenue(const AnalyticsAdRevenueInfo&) override {}
};

class FacebookAnalytics : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Facebook; }
    void Initialize() override;
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticsParameters&) override {}
    void ForceSendAll() override {}
    void SendAdRevenue(const AnalyticsAdRevenueInfo&) override {}
};

}  // namespace Quorvin
