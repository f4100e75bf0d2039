/*
 * Works out where clips, tracks and the timeline end, each level taking the latest end below it.
 */
#include "engine/audio/TimelineAsset.h"

#include <algorithm>

namespace engine {

double AudioTimelineClip::End() const {
    // A set duration wins; otherwise the clip's own length counts, or 0 without a clip.
    const double length = duration > 0.0 ? duration : (clip ? static_cast<double>(clip->Length()) : 0.0);
    return start + length;
}

double AudioTrack::Duration() const {
    double end = 0.0;
    for (const auto& c : clips_)
        end = std::max(end, c.End());
    return end;
}

double TimelineAsset::Duration() const {
    if (fixedDuration_ > 0.0) return fixedDuration_;
    double end = 0.0;
    for (const auto& t : tracks_)
        end = std::max(end, t->Duration());
    return end;
}

}  // namespace engine
