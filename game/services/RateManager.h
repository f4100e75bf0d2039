#pragma once
// The rules of the rate-us prompt. It may show first after some minutes of play, then again every
// some hours (counted between UTC instants, so a time-zone change shifts nothing; a clock set
// back before the last showing waits until it passes the interval again) until the player has
// rated. A rating is reported as "rate_us"; rating with enough stars opens the store page.
// The saved values are read and written on every access (default save file).
#include <string>

#include "engine/data/DateTime.h"
#include "engine/base/Lifetime.h"
#include "game/core/singletons/Singleton.h"
#include "game/services/RateManagerConfig.h"

namespace Quorvin {

class RateManager : public Singleton<RateManager> {
public:
    static constexpr const char* LastShowedRateDateKey = "LastShowedRateDate";
    static constexpr const char* ShowsCountKey = "RateShowsCount";
    static constexpr const char* IsGameRatedKey = "is_game_rated";
    static constexpr const char* RateEventName = "rate_us";

    // Fetches the configuration (empty key) from the configuration registry.
    void Initialize() override;

    bool CanShow() const;
    // "idle_show_repeat" once the prompt has shown more than once, else "idle_show".
    std::string DefaultShowReason() const;

    // Shows the prompt (RatePopup, no show record) when CanShow holds.
    void TryShowRatePopup();
    // Opens the store page and remembers the game as rated, unless it is rated already (forced:
    // always). An empty link opens nothing but still marks the game rated.
    void TryRateApp(bool force);
    // Sends "rate_us" with "show_reason" (DefaultShowReason when empty) and "rate_result".
    void InvokeRateEvent(int mark, const std::string& showReason);

    engine::DateTime LastShowedRateDate() const;
    void SetLastShowedRateDate(engine::DateTime value);
    int ShowsCount() const;
    void SetShowsCount(int value);
    bool IsGameRated() const;
    void SetIsGameRated(bool value);

    RateManagerConfig* Config() const { return _config.Get(); }
    // Tests and tools without a configuration registry.
    void SetConfig(RateManagerConfig* config) { _config = config; }

private:
    engine::Ref<RateManagerConfig> _config;
};

}  // namespace Quorvin
