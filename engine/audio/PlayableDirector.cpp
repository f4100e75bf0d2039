/*
 * Runs a timeline player as a component: the player gets the current audio device at construction,
 * starts on enable if allowed and given a timeline, moves on with each Update and stops on
 * disable.
 */
#include "engine/audio/PlayableDirector.h"

#include "engine/data/Archive.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Time.h"

namespace engine {

PlayableDirector::PlayableDirector() : player_(AudioSystem::CurrentDevicePtr()) {}

void PlayableDirector::OnEnable() {
    if (playOnAwake_ && player_.Timeline()) player_.Play();
}

void PlayableDirector::Update() {
    player_.Update(engine::Time::DeltaTime());
}

void PlayableDirector::OnDisable() {
    player_.Stop();
}

}  // namespace engine

namespace engine {

void PlayableDirector::Serialize(Archive& ar) {
    TimelineAssetPtr timeline = PlayableAsset();
    ar.Field("_playableAsset", timeline, TimelineAssetPtr());
    // The asset is set only if it differs, so reading the same one again leaves the player's
    // timeline alone.
    if (ar.IsReading() && timeline != PlayableAsset()) SetPlayableAsset(std::move(timeline));
    ar.Field("_playOnAwake", playOnAwake_, true);
    DirectorWrapMode mode = ExtrapolationMode();
    ar.Field("_extrapolationMode", mode, DirectorWrapMode::None);
    if (ar.IsReading()) SetExtrapolationMode(mode);
}

}  // namespace engine
