/*
 * Counts and logs each review request; the caller gets no result back.
 */
#include "engine/device/StoreReview.h"

#include "engine/base/Log.h"

namespace engine {

void StoreReview::RequestReview() {
    ++requests_;
    Log::Info("StoreReview: review requested (no store on this platform; nothing is shown)");
}

}  // namespace engine
