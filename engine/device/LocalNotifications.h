#pragma once
// Local notifications. A desktop build has no notification centre to schedule into, so this
// registrar is inactive: it reports itself unsupported, schedules nothing (saying so in the log)
// and never reports a launch from a notification.
#include <optional>
#include <string>

namespace engine {

struct LocalNotification {
    std::string id;
    std::string title;
    std::string subtitle;
    std::string body;
    std::string category;
    std::string data;  // handed back when the player opens the app from it
    bool showBadge = false;
    double fireInSeconds = 0.0;  // from now
    double repeatSeconds = 0.0;  // 0: once
    int timesToShow = 1;
};

struct NotificationLaunch {
    std::string category;
    std::string data;
};

class LocalNotifications {
public:
    bool IsSupported() const { return false; }
    // Logs and schedules nothing; false.
    bool Schedule(const LocalNotification& notification);
    void CancelCategory(const std::string& category);
    // The notification the app was opened from; never one here.
    std::optional<NotificationLaunch> LaunchNotification() const { return std::nullopt; }
    int ScheduleAttempts() const { return attempts_; }

private:
    int attempts_ = 0;
};

}  // namespace engine
