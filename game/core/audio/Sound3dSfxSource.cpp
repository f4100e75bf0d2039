/*
 * Plays one unit on the effects channel and sets the volume of the source it got from the distance
 * to the playable centre. Start measures the radius, Play takes a source, and Update refreshes its
 * volume each frame until the source falls free. The source belongs to the channel's pool, so it
 * is only held by reference here.
 */
#include "game/core/audio/Sound3dSfxSource.h"

#include <glm/geometric.hpp>

#include "engine/object/Transform.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

void Sound3dSfxSource::Serialize(engine::Archive& ar) {
    ar.Field("_sound", _sound);
    ar.Field("_volumeCurve", _volumeCurve);
    ar.Field("_sourceCollider", _sourceCollider);
    ar.Field("_loop", _loop, false);
}

void Sound3dSfxSource::Start() {
    // Replaces a unit passed to SetSounds before Start has run.
    _currentAudioUnit = _sound;
    if (engine::Collider* collider = _sourceCollider.Get()) {
        // The collider only measures the radius; it stays off.
        collider->SetEnabled(true);
        // Half the width along x: bounds 10 wide give a radius of 5. It is measured once, so later
        // scaling does not change it.
        _size = collider->GetBounds().size().x * 0.5f;
        collider->SetEnabled(false);
    }
    // The flag only makes the sound start by itself; nothing here plays it again once it has
    // ended.
    if (_loop) DelayManager::Instance()->ExecuteInOneFrame([this] { Play(); }, this);
}

void Sound3dSfxSource::Play() {
    AudioSystemUnit* unit = _currentAudioUnit.Get();
    if (!unit) return;
    if (_unit) CleanUnit();
    SfxAudioSystem* sfx = SfxAudioSystem::Instance();
    _unit = sfx ? sfx->Play(unit) : nullptr;
    // Set right after the start, so the sound does not wait for the next Update to get its
    // distance volume.
    SetVolume(CalculateVolume());
}

void Sound3dSfxSource::Update() {
    AudioSystemAudioSource* held = _unit.Get();
    if (!held) return;
    // A free source may be handed to another sound, so it is let go before its volume is touched
    // again.
    if (held->IsFree()) {
        _unit.Reset();
        return;
    }
    SetVolume(CalculateVolume());
}

void Sound3dSfxSource::SetVolume(float volume) {
    _volume = volume;
    if (AudioSystemAudioSource* held = _unit.Get())
        if (engine::AudioSource* source = held->AudioSource()) source->SetVolume(volume);
}

float Sound3dSfxSource::CalculateVolume() const {
    GameContainer* container = GameContainer::Instance();
    engine::Transform* centre = container ? container->PlayableGameCenterPoint() : nullptr;
    // The size check also protects the division below.
    if (!centre || _size <= 0.0f) return 0.0f;
    const engine::Collider* collider = _sourceCollider.Get();
    const engine::Vector3 from = collider ? collider->GetTransform()->Position() : GetTransform()->Position();
    // Nearness: with a radius of 10, a distance of 4 gives 0.6, which the default linear curve
    // returns as is. At 10 or beyond the result is silence.
    const float t = 1.0f - glm::distance(centre->Position(), from) / _size;
    return t > 0.0f ? _volumeCurve.Evaluate(t) : 0.0f;
}

void Sound3dSfxSource::CleanUnit() {
    AudioSystemAudioSource* held = _unit.Get();
    if (!held) return;
    // During teardown the channel may already be gone, and asking for the instance must not bring
    // up a new one.
    if (SfxAudioSystem::HasInstance())
        if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Stop(held);
    // A fading source fades from its own volume; only a cut one is put back to full volume.
    if (!held->IsStopping())
        if (engine::AudioSource* source = held->AudioSource()) source->SetVolume(1.0f);
    _unit.Reset();
}

void Sound3dSfxSource::OnDestroy() {
    CleanUnit();
}

}  // namespace Quorvin
