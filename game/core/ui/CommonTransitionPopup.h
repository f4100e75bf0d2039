#pragma once
// The transition curtain: covers the screen while the game changes state. Its show blocks the UI,
// plays its sound and runs the record's ShowCallback each time its animation reports the screen
// covered (bus key "CommonTransitionAnimationShowed"); its hide unblocks the UI when the uncovering
// animation has ended.
#include <functional>

#include "engine/base/Lifetime.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/screens/PopupBase.h"
#include "game/core/services/IEventHandler.h"

namespace Quorvin {

struct CommonTransitionPopupShowInfo : ScreenBaseShowInfo {
    std::function<void()> ShowCallback;
};

class CommonTransitionPopup : public PopupBase, public IEventHandler {
public:
    static constexpr const char* AnimationShowedKey = "CommonTransitionAnimationShowed";

    void Initialize(ScreenShowRecord record) override;
    void Show() override;
    void Hide(ScreenHideRecord record) override;
    void OnEvent(const std::string& key, const EventParameters& parameters) override;
    virtual void InvokeShow();
    void OnDestroy() override;

    void Serialize(engine::Archive& ar);

    engine::Ref<AudioSystemUnit> _showSound;
    engine::Ref<AudioSystemUnit> _hideSound;

private:
    void Unsubscribe();

    std::shared_ptr<CommonTransitionPopupShowInfo> _currentShowInfo;
    bool _subscribed = false;
    engine::EventToken _unblockToken = 0;
};

class TransitionPopup : public CommonTransitionPopup {};

}  // namespace Quorvin
