/*
 * Gives each ad format its upper-case label, and "?" for a value outside the enumerators, such as
 * a cast integer.
 */
#include "engine/sdk/ads/AdMediation.h"

namespace engine {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
    }
    return "?";
}

}  // namespace engine
