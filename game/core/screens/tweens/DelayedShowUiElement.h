#pragma once
// A screen component that fades its element in after a real-time delay each time its page
// shows (when automatic control is on). While waiting the element is transparent and not
// interactive; a page hide only stops the fade, leaving the alpha where it is.
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/screens/IScreenComponent.h"

namespace Quorvin {

class DelayedShowUiElement : public engine::MonoBehaviour, public IScreenComponent {
public:
    bool _isAutomaticControl = true;
    float _delayToShowButton = 1.0f;     // real seconds
    float _durationToShowButton = 0.3f;  // real seconds
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

    float DelayToShowButton() const { return _delayToShowButton; }
    float DurationToShowButton() const { return _durationToShowButton; }

    float Order() const override { return 0.0f; }
    void Create() override {}
    void Initialize(ScreenShowRecord /*record*/) override {}
    void Show() override;
    void Hide() override;

    void ShowElement() { ShowElement(_delayToShowButton, _durationToShowButton); }
    void ShowElement(float delay, float duration) { ChangeVisibility(true, delay, duration); }
    void HideElement(float delay, float duration) { ChangeVisibility(false, delay, duration); }

    void Serialize(engine::Archive& ar);

private:
    void ChangeVisibility(bool isVisible, float delay, float duration);

    engine::Tween _showTweener;
};

}  // namespace Quorvin
