#pragma once
// A positional sound effect: plays its unit on the effects channel and follows the distance from
// the playable centre with its volume (a curve from nearness 0..1 to volume), heard within the
// radius given by its collider's size. Without a playable centre, or with a radius of 0, it is
// silent.
#include "engine/base/AnimationCurve.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/physics/Collider.h"
#include "game/core/audio/AudioSystemAudioSource.h"
#include "game/core/audio/AudioSystemUnit.h"

namespace Quorvin {

class Sound3dSfxSource : public engine::MonoBehaviour {
public:
    void Play();
    void Stop() { CleanUnit(); }
    void SetSounds(AudioSystemUnit* unit) { _currentAudioUnit = unit; }
    // Lets the held source play on without this component.
    void ForgetPreviousUnit() { _unit.Reset(); }
    bool IsPlaying() const { return _unit.Get() != nullptr; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Size() const { return _size; }
    void SetSourceCollider(engine::Collider* collider) { _sourceCollider = collider; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Serialize(engine::Archive& ar);

private:
    void CleanUnit();
    float CalculateVolume() const;

    engine::Ref<AudioSystemUnit> _sound;
    engine::AnimationCurve _volumeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Collider> _sourceCollider;
    bool _loop = false;
    engine::Ref<AudioSystemUnit> _currentAudioUnit;
    engine::Ref<AudioSystemAudioSource> _unit;
    float _volume = 0.0f;
    float _size = 0.0f;
};

}  // namespace Quorvin
