#pragma once
// The game's own start-up step: warms the listed pools and shows one copy of each listed
// template far below the scene for 3 game seconds (so its first real use does not stall), starts
// the menu music, enters the Menu state (which makes the first level) and creates the menu screen,
// so the menu is ready when the loading screen goes.
#include <vector>

#include "engine/object/GameObject.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/pools/PoolUtils.h"
#include "game/core/startup/GameInitializeEntityBase.h"

namespace GameLoading {

class LocalGameInitializeEntity : public GameInitializeEntityBase {
public:
    static constexpr float WarmUpDepth = 10000.0f;  // units below the world origin
    static constexpr float WarmUpLifetime = 3.0f;   // game seconds

    void Serialize(engine::Archive& ar) override;
    engine::Task<> Load() override;

    // Set up in code (tests); data sets them through Serialize.
    std::vector<Quorvin::PoolInitializeInfo>& InitializeInfos() { return _initializeInfos; }
    void SetMusic(Quorvin::AudioSystemUnit* music) { _music = music; }
    // The warm-up copies still alive.
    std::size_t WarmUpCopiesCount() const;

private:
    void WarmUp();
    void DestroyWarmUpCopies();

    std::vector<Quorvin::PoolInitializeInfo> _initializeInfos;
    engine::Ref<Quorvin::AudioSystemUnit> _music;
    std::vector<engine::Ref<engine::GameObject>> _warmUpCopies;
};

}  // namespace GameLoading
