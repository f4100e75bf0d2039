#pragma once
// A timeline player on a game object: plays its timeline asset on game time (it holds while the
// time scale is 0), optionally from enable. Muting tracks is heard after RebuildGraph().
#include "engine/audio/TimelinePlayer.h"
#include "engine/object/Component.h"

namespace engine {
class Archive;
}

namespace engine {

class PlayableDirector final : public Behaviour {
public:
    void Serialize(engine::Archive& ar);
    PlayableDirector();

    void SetPlayableAsset(TimelineAssetPtr timeline) { player_.SetTimeline(std::move(timeline)); }
    const TimelineAssetPtr& PlayableAsset() const { return player_.Timeline(); }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    void SetExtrapolationMode(DirectorWrapMode mode) { player_.SetWrapMode(mode); }
    DirectorWrapMode ExtrapolationMode() const { return player_.WrapMode(); }

    void Play() { player_.Play(); }
    void Pause() { player_.Pause(); }
    void Resume() { player_.Resume(); }
    void Stop() { player_.Stop(); }
    TimelineState State() const { return player_.State(); }
    double Time() const { return player_.Time(); }
    void SetTime(double seconds) { player_.SetTime(seconds); }
    double Duration() const { return player_.Duration(); }
    void RebuildGraph() { player_.RebuildGraph(); }
    int PlayingClipCount() const { return player_.PlayingClipCount(); }

    Event<>& Stopped() { return player_.OnStopped; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    TimelinePlayer player_;
    bool playOnAwake_ = true;
};

}  // namespace engine
