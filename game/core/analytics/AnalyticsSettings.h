/*
 * Gives each analytics back end a settings asset that acts as its factory and owner:
 * Implementation is the public way in, and a concrete class supplies NewImplementation plus
 * whatever data it has. AnalyticsConfig gathers such assets and holds the editor's asset apart
 * from the list. The two service config classes derive straight from ScriptableObject, not from
 * AnalyticsSettingsBase, so they cannot be put in that list.
 */
#pragma once
// Settings assets of the analytics back ends (each makes its back end once, on first read) and
// the analytics configuration that lists them. SDK keys are data of the service configs and are
// never written to the log.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "game/core/analytics/IAnalyticsImplementation.h"

namespace Quorvin {

class AppsFlyerAnalytics;

class AnalyticsSettingsBase : public engine::ScriptableObject {
public:
    // The plain pointer is owned by this asset and is valid only while the asset lives. A caller
    // that keeps it must watch the asset too, as AnalyticsManager does by pairing both in an
    // Entry.
    IAnalyticsImplementation* Implementation();

protected:
    virtual std::unique_ptr<IAnalyticsImplementation> NewImplementation() = 0;

private:
    std::unique_ptr<IAnalyticsImplementation> _implementation;
};

class EditorAnalyticsSettings : public AnalyticsSettingsBase {
protected:
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() override;
};

class AppmetricaAnalyticsSettings : public AnalyticsSettingsBase {
public:
    // The SDK's scene object; optional, the local SDK needs none.
    engine::Ref<engine::GameObject> Prefab;
    void Serialize(engine::Archive& ar) override { ar.Field("Prefab", Prefab); }

protected:
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() override;
};

class AppsflyerAnalyticsSettings : public AnalyticsSettingsBase {
public:
    engine::Ref<engine::GameObject> AppsflyerPrefab;
    void Serialize(engine::Archive& ar) override { ar.Field("AppsflyerPrefab", AppsflyerPrefab); }

protected:
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() override;
};

class FacebookAnalyticsSettings : public AnalyticsSettingsBase {
protected:
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() override;
};

class AnalyticsConfig : public engine::ScriptableObject {
public:
    // The order of this list matters: it is the order in which AnalyticsManager sends to the back
    // ends.
    std::vector<engine::Ref<AnalyticsSettingsBase>> AvailableAnalytics;
    engine::Ref<AnalyticsSettingsBase> EditorSettings;
    // Counts the slots of the list, so a slot whose reference is unset is counted too, and
    // EditorSettings is not.
    int AnalyticsCount() const { return static_cast<int>(AvailableAnalytics.size()); }
    // Tells only whether an editor asset is assigned; it does not look at the platform the game
    // runs on.
    bool ShouldIncludeEditor() const { return static_cast<bool>(EditorSettings); }

    void Serialize(engine::Archive& ar) override {
        ar.Field("AvailableAnalytics", AvailableAnalytics);
        ar.Field("EditorSettings", EditorSettings);
    }
};

class AppmetricaAnalyticsConfig : public engine::ScriptableObject {
public:
    const std::string& ApiKey() const { return _apiKey; }
    void Serialize(engine::Archive& ar) override { ar.Field("_apiKey", _apiKey, std::string()); }
    std::string _apiKey;
};

class AppsFlyerAnalyticsConfig : public engine::ScriptableObject {
public:
    std::string appsFlyerDevKey;
    std::string appleAppID;
    std::string androidPackageName;
    void Serialize(engine::Archive& ar) override {
        ar.Field("appsFlyerDevKey", appsFlyerDevKey, std::string());
        ar.Field("appleAppID", appleAppID, std::string());
        ar.Field("androidPackageName", androidPackageName, std::string());
    }
};

}  // namespace Quorvin
