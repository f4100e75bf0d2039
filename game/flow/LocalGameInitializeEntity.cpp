/*
 * Runs the game's start-up work in one pass: pools and template copies first, then music, the Menu
 * state and the menu page, and last the base class's own loading. The warm-up copies outlive Load;
 * they are tracked in `_warmUpCopies` until a delayed call removes them.
 */
#include "game/flow/LocalGameInitializeEntity.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "game/core/audio/MusicAudioSystem.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/services/DelayManager.h"
#include "game/core/states/GameStateManager.h"
#include "game/flow/MenuScreen.h"

namespace GameLoading {

void LocalGameInitializeEntity::Serialize(engine::Archive& ar) {
    GameInitializeEntityBase::Serialize(ar);
    ar.Field("_initializeInfos", _initializeInfos);
    ar.Field("_music", _music);
}

// Counts only references that still resolve, so a copy destroyed elsewhere drops out before the
// list is cleared.
std::size_t LocalGameInitializeEntity::WarmUpCopiesCount() const {
    return static_cast<std::size_t>(
        std::count_if(_warmUpCopies.begin(), _warmUpCopies.end(), [](const auto& ref) { return ref.Get(); }));
}

void LocalGameInitializeEntity::WarmUp() {
    for (const Quorvin::PoolInitializeInfo& info : _initializeInfos) {
        Quorvin::PoolUtils::Initialize(info, false);
        engine::GameObject* original = info.PoolObject.Get();
        if (!original) {
            engine::Log::Warning("LocalGameInitializeEntity: a warm-up record has no template");
            continue;
        }
        // Straight from the template, not through the pool: the pool keeps its copies.
        engine::GameObject* copy = engine::Instantiate(original, engine::Vector3(0.0f, -WarmUpDepth, 0.0f),
                                                       engine::QuaternionIdentity());
        if (copy) _warmUpCopies.emplace_back(copy);
    }
    // Scheduled, not awaited: Load goes on at once and the copies stay in place meanwhile.
    Quorvin::DelayManager::Instance()->ExecuteInTime(
        WarmUpLifetime, [this] { DestroyWarmUpCopies(); }, this);
}

// A copy may already have gone by another route, so each reference is resolved before Destroy.
// Clearing the list brings WarmUpCopiesCount back to 0.
void LocalGameInitializeEntity::DestroyWarmUpCopies() {
    for (const auto& ref : _warmUpCopies)
        if (engine::GameObject* copy = ref.Get()) engine::Object::Destroy(copy);
    _warmUpCopies.clear();
}

engine::Task<> LocalGameInitializeEntity::Load() {
    WarmUp();
    if (Quorvin::AudioSystemUnit* music = _music.Get())
        if (Quorvin::MusicAudioSystem* channel = Quorvin::MusicAudioSystem::Instance()) channel->Play(music);
    if (Quorvin::GameStateManager* states = Quorvin::GameStateManager::Instance())
        states->SetGameState(Quorvin::GameState::Menu);
    // The returned page is not needed here; the call is made so that the page exists before the
    // first visit.
    if (Quorvin::ScreensManager* screens = Quorvin::ScreensManager::Instance())
        (void)screens->GetScreen<Quorvin::MenuScreen>();
    // Awaited last, so this step's task cannot complete before the work above has been carried
    // out.
    engine::Task<> finish = GameInitializeEntityBase::Load();
    co_await finish;
}

}  // namespace GameLoading
