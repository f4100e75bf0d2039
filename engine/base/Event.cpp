/*
 * Issues event tokens from one counter shared by all events, starting at 1.
 */
#include "engine/base/Event.h"

namespace engine::detail {
EventToken NextEventToken() {
    static EventToken next = 0;
    return ++next;
}
}  // namespace engine::detail
