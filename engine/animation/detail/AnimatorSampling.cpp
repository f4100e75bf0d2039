// Animator: sampling the playing clips and blending them into the bound properties.
#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

namespace engine {

// ---- sampling ----------------------------------------------------------------------------------

void Animator::Sample() {
    // Layers blend in index order into one frame buffer, so a later layer covers earlier ones by
    // its weight, and targets are written once at the end.
    bindings_.BeginFrame();
    for (std::size_t li = 0; li < layers_.size(); ++li)
        SampleLayer(static_cast<int>(li));
    bindings_.Apply();
}

void Animator::SampleLayer(int li) {
    LayerPlay& L = layers_[static_cast<std::size_t>(li)];
    // The first layer is the base and ignores its stored weight.
    const float layerWeight = li == 0 ? 1.0f : L.weight;
    if (!L.started || L.current.state < 0 || layerWeight <= 0.0f) return;
    // A state that ended during this step is sampled first at its final time. Properties the new
    // state does not animate then hold that final value, through Current, rather than the one from
    // the previous frame.
    if (L.hasLeft && L.left.state >= 0) SamplePlays(li, L.left, nullptr, 0.0, layerWeight);
    const double blend =
        L.inTransition
            ? std::clamp(L.transitionDuration > 0.0 ? L.transitionElapsed / L.transitionDuration : 1.0, 0.0,
                         1.0)
            : 0.0;
    SamplePlays(li, L.current, L.inTransition ? &L.next : nullptr, blend, layerWeight);
}

void Animator::SamplePlays(int li, const StatePlay& from, const StatePlay* to, double blend,
                           float layerWeight) {
    const std::vector<int>& srcIdx = bindings_.ClipBindings(from.clip);
    const std::vector<int>* dstIdx = to ? &bindings_.ClipBindings(to->clip) : nullptr;
    // Read after both ClipBindings calls, because resolving a clip can add bindings and the
    // scratch arrays must cover them.
    const std::size_t n = bindings_.size();
    scratchValue_.assign(n, 0.0f);
    scratchMark_.assign(n, 0);
    scratchList_.clear();
    auto add = [&](const StatePlay& play, const std::vector<int>& idx, double weight, unsigned char bit) {
        const AnimationClip* clip = play.clip.get();
        if (!clip) return;
        const double length = clip->Length();
        double t = play.time;
        if (clip->loop && length > 0.0) {
            // fmod keeps the sign of the time, so -0.3 in a clip of length 1 stays -0.3 and needs
            // the length added to become 0.7.
            t = std::fmod(t, length);
            if (t < 0.0) t += length;
        } else {
            t = std::clamp(t, 0.0, std::max(0.0, length));
        }
        const std::size_t count = std::min(idx.size(), clip->curves.size());
        for (std::size_t i = 0; i < count; ++i) {
            const int b = idx[i];
            if (b < 0) continue;
            if (!scratchMark_[static_cast<std::size_t>(b)]) scratchList_.push_back(b);
            // Bit 1 means the source animates the property, bit 2 the destination; 4 below marks
            // one that neither does.
            scratchMark_[static_cast<std::size_t>(b)] |= bit;
            scratchValue_[static_cast<std::size_t>(b)] +=
                static_cast<float>(weight) * clip->curves[i].curve.Evaluate(static_cast<float>(t));
        }
    };
    add(from, srcIdx, 1.0 - blend, 1);
    if (dstIdx) add(*to, *dstIdx, blend, 2);
    const bool srcDefaults = StateData(li, from.state).writeDefaultValues;
    const bool dstDefaults = to && StateData(li, to->state).writeDefaultValues;
    // Writing defaults reaches every known binding, including those that only other clips animate.
    if (srcDefaults || dstDefaults)
        for (std::size_t b = 0; b < n; ++b)
            if (!scratchMark_[b]) {
                scratchMark_[b] = 4;
                scratchList_.push_back(static_cast<int>(b));
            }
    // With blend 0.25, a source value of 8 and a destination that holds 4, the result is 0.75 * 8
    // + 0.25 * 4 = 7.
    for (int b : scratchList_) {
        const std::size_t i = static_cast<std::size_t>(b);
        float v = scratchValue_[i];
        // A side that does not animate the property holds it (or returns it to its default).
        if (!(scratchMark_[i] & 1))
            v +=
                static_cast<float>(1.0 - blend) * (srcDefaults ? bindings_.Default(b) : bindings_.Current(b));
        if (dstIdx && !(scratchMark_[i] & 2))
            v += static_cast<float>(blend) * (dstDefaults ? bindings_.Default(b) : bindings_.Current(b));
        bindings_.Blend(b, v, layerWeight);
    }
}

}  // namespace engine
