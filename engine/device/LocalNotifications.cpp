/*
 * Counts and logs each request to schedule, then refuses it with false, so there is never anything
 * for CancelCategory to remove.
 */
#include "engine/device/LocalNotifications.h"

#include "engine/base/Log.h"

namespace engine {

bool LocalNotifications::Schedule(const LocalNotification& notification) {
    ++attempts_;
    Log::Infof("Notifications: not available on this platform; '{}' ({}) is not scheduled", notification.id,
               notification.category);
    return false;
}

void LocalNotifications::CancelCategory(const std::string&) {}

}  // namespace engine
