#pragma once
// A part of a page that appears through its canvas group once the elements it waits for have
// appeared: TryShow makes it transparent and counts the wait elements still to come; when the
// last one reports (or none had to be awaited) it shows, and when it has finished showing it
// reports OnShown (one-shot) to the elements waiting for it. Hide returns it to transparent.
#include <vector>

#include "engine/base/Event.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvin {

class ScreenControlElementBase : public engine::MonoBehaviour {
public:
    // One-shot: the subscribers are dropped after each raise.
    engine::Event<ScreenControlElementBase*> OnShown;

    // Takes part in showing (default true).
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value) { _isActive = value; }
    // Has finished showing.
    bool IsShowed() const { return _isShowed; }

    // Its object is active and it takes part in showing.
    bool CanShow() const;
    // Whether it may report that it has shown (true in the base).
    virtual bool CanShown() const { return true; }
    virtual void TryShow();
    virtual void Show();
    virtual void Hide();
    virtual void TryInvokeShowEvent();
    virtual void TryFinishStartShow();

    // Opaque and interactive, or transparent and not.
    void ForceSwitchAvailability(bool isAvailable);

    engine::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    void SetCanvasGroup(engine::ui::CanvasGroup* group) { _canvasGroup = group; }
    const std::vector<engine::Ref<ScreenControlElementBase>>& WaitElements() const { return _waitElements; }
    void SetWaitElements(std::vector<engine::Ref<ScreenControlElementBase>> elements) {
        _waitElements = std::move(elements);
    }
    int WaitTargetCount() const { return _waitTargetCount; }

    void Serialize(engine::Archive& ar);
    void OnDestroy() override { UnsubscribeWaitElements(); }

protected:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<ScreenControlElementBase>> _waitElements;
    int _waitTargetCount = 0;

private:
    struct WaitSubscription {
        engine::Ref<ScreenControlElementBase> element;
        engine::EventToken token = 0;
    };
    void OnWaitElementShown(ScreenControlElementBase* element);
    void UnsubscribeWaitElements();

    std::vector<WaitSubscription> _waitSubscriptions;
    bool _isActive = true;
    bool _isShowed = false;
};

}  // namespace Quorvin
