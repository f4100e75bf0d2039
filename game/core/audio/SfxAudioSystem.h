#pragma once
// The sound-effects channel: clicks, hits, coins, finish jingles.
#include "game/core/audio/AudioSystemBase.h"

namespace Quorvin {

class SfxAudioSystem : public AudioSystemBase<SfxAudioSystem> {
public:
    std::string Key() const override { return "sfx"; }
    std::string ConfigKey() const override { return "Sfx"; }
};

}  // namespace Quorvin
