#pragma once
// Plays several dynamic elements in show order (towards their targets) or hide order (towards
// their starts) with their delays. Create sets them up and works out Duration (the sum over the
// infos of the element's full duration plus the info's delay; the common delay is not counted).
#include <functional>

#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "game/core/screens/tweens/DynamicUiUtils.h"

namespace Quorvin {

class DynamicUiElementsSequence : public engine::MonoBehaviour {
public:
    void Create();
    void ForceSetTargetValue(AnimationTargetValueType type);
    engine::Sequence AnimateShow(std::function<void()> callback = nullptr);
    engine::Sequence AnimateHide(std::function<void()> callback = nullptr);
    void Close();
    float Duration() const { return _duration; }

    DynamicUiSequenceInfo& SequenceInfo() { return _sequenceInfo; }
    // The editor command: one Parallel info without delay per dynamic element below it.
    void FindAllDynamicElements();

    void Serialize(engine::Archive& ar) {
        ar.Field("_sequenceInfo", _sequenceInfo);
        ar.Field("_duration", _duration, 0.0f);
    }

private:
    DynamicUiSequenceInfo _sequenceInfo;
    float _duration = 0.0f;
};

}  // namespace Quorvin
