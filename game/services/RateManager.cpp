/*
 * Decides from the configuration and the saved values whether the prompt may show, and carries out
 * its results. The popup writes the show count and date back through the setters here, so the next
 * CanShow call depends on what the last showing stored. Nothing is cached between calls except the
 * configuration.
 */
#include "game/services/RateManager.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/data/SystemDate.h"
#include "engine/device/DeviceServices.h"
#include "engine/save/SaveStore.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/startup/GameManager.h"
#include "game/core/time/SessionManager.h"
#include "game/services/RatePopup.h"

namespace Quorvin {

void RateManager::Initialize() {
    // If no configuration is found, CanShow stays false and TryRateApp works with an empty link.
    if (GameManager::HasInstance())
        if (GameManager* manager = GameManager::Instance())
            _config = manager->GetConfig<RateManagerConfig>(GameManager::EmptyKey);
}

bool RateManager::CanShow() const {
    const RateManagerConfig* config = _config.Get();
    if (!config) return false;
    // The test switch comes before the saved values, so it overrides both the rating and the
    // interval.
    if (config->TestShow) return true;
    const int shows = ShowsCount();
    if (shows > 0) {
        if (IsGameRated()) return false;
        // In microseconds the default "smallest date" is still far from overflowing a difference,
        // and a whole day stays exact.
        using std::chrono::microseconds;
        const auto now = std::chrono::time_point_cast<microseconds>(engine::SystemDate::UtcNow());
        const auto last = std::chrono::time_point_cast<microseconds>(LastShowedRateDate());
        // Fractions of an hour count: with a 24 hour interval, a prompt shown at 10:00 is refused
        // at 09:30 the next day (23.5) and allowed from 10:00 (24.0).
        const double hours = std::chrono::duration<double, std::ratio<3600>>(now - last).count();
        return hours >= config->HoursBetweenShows;
    }
    // Reached only while no show has been counted; with the default of 5, 4.9 minutes of play is
    // still too little.
    return SessionManager::Instance()->IngameTimeMinutes() >=
           static_cast<float>(config->MinutesIngameBeforeFirstShow);
}

std::string RateManager::DefaultShowReason() const {
    // The popup raises the count as it opens, so during the first showing it is 1 and gives
    // "idle_show"; from the second showing on it gives "idle_show_repeat".
    return ShowsCount() > 1 ? "idle_show_repeat" : "idle_show";
}

void RateManager::TryShowRatePopup() {
    if (!CanShow()) return;
    if (ScreensManager* screens = ScreensManager::Instance()) screens->ShowPopup<RatePopup>();
}

void RateManager::TryRateApp(bool force) {
    if (IsGameRated() && !force) return;
    const std::string link = _config ? _config->AppLink() : std::string();
    if (link.empty())
        engine::Log::Warning("RateManager: no store link for this platform; marking the game rated");
    else if (engine::DeviceServices* devices = engine::DeviceServices::Current())
        devices->GetUrlOpener().OpenURL(link);
    else
        engine::Log::Warning("RateManager: no URL opener in this run");
    // Reached after the warnings too, so a run that could not open the page also stops the later
    // prompts.
    SetIsGameRated(true);
}

void RateManager::InvokeRateEvent(int mark, const std::string& showReason) {
    AnalyticsParameters parameters = AnalyticsParameters::object();
    parameters["show_reason"] = showReason.empty() ? DefaultShowReason() : showReason;
    // The mark is sent as text: four stars go out as "4", and a closed prompt as "0".
    parameters["rate_result"] = std::to_string(mark);
    AnalyticsManager::Instance()->SendEvent(RateEventName, parameters, AnalyticsType::CustomEvents);
}

engine::DateTime RateManager::LastShowedRateDate() const {
    // A date that was never saved loads as the smallest one, which makes the interval in CanShow
    // count as long past.
    return engine::SaveStore::Global().Load(LastShowedRateDateKey, engine::DateTime::min());
}

void RateManager::SetLastShowedRateDate(engine::DateTime value) {
    engine::SaveStore::Global().Save(LastShowedRateDateKey, value);
}

int RateManager::ShowsCount() const { return engine::SaveStore::Global().Load(ShowsCountKey, 0); }

void RateManager::SetShowsCount(int value) { engine::SaveStore::Global().Save(ShowsCountKey, value); }

bool RateManager::IsGameRated() const { return engine::SaveStore::Global().Load(IsGameRatedKey, false); }

void RateManager::SetIsGameRated(bool value) { engine::SaveStore::Global().Save(IsGameRatedKey, value); }

}  // namespace Quorvin
