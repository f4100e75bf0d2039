/*
 * Carries a toast from request to screen and back. ToastManager offers it to its implementations
 * in order; the textual one makes sure the popup is shown and hands the toast over. ToastPopup
 * plays it in a pooled element or queues it, and the element's two chained timers end by raising
 * OnShowed. That event returns the element to the pool and starts the next toast, or closes the
 * popup when the queue is empty.
 */
#include "game/core/ui/Toasts.h"

#include "engine/object/GameObject.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/services/DelayManager.h"
#include "game/core/startup/GameManager.h"

namespace Quorvin {

void TextualToastInfo::Serialize(engine::Archive& ar) {
    ar.Field("Text", Text, std::string());
    ar.Field("DelayToHide", DelayToHide, 1.0f);
    ar.Field("HideDuration", HideDuration, 0.5f);
    ar.Field("UseExtendedTextInfo", UseExtendedTextInfo, false);
    ar.Field("ExtendedTextInfo", ExtendedTextInfo);
}

// --- manager --------------------------------------------------------------------------------

void ToastManager::Initialize() {
    Singleton<ToastManager>::Initialize();
    if (GameManager::HasInstance())
        if (GameManager* manager = GameManager::Instance()) _container = manager->GetConfig<ToastConfig>();
    // The manager works on duplicates, so a popup reference cached while showing is not written
    // into the shared config asset.
    if (ToastConfig* config = _container.Get())
        for (const auto& impl : config->Implementations)
            if (impl) _implementations.push_back(impl->Duplicate());
}

// Without a config the toast is null, which ShowToast ignores; the two methods below work the same
// way.
void ToastManager::ShowNoVideo() {
    ShowToast(_container ? _container->NoVideoAvailableToast.Get() : nullptr);
}
void ToastManager::ShowNoNetwork() {
    ShowToast(_container ? _container->NoNetworkToast.Get() : nullptr);
}
void ToastManager::ShowNoCurrency() {
    ShowToast(_container ? _container->NoCurrencyToast.Get() : nullptr);
}

void ToastManager::ShowToast(ToastInfoBase* info) {
    if (!info) return;
    // The first implementation that returns true ends the search. If all refuse, nothing is shown.
    for (const auto& impl : _implementations)
        if (impl->TryShow(info)) return;
}

bool TextualToastImplementation::TryShow(ToastInfoBase* info) {
    auto* toast = dynamic_cast<TextualToastInfo*>(info);
    // False lets the manager try the next implementation with a toast of another type.
    if (!toast) return false;
    ScreensManager* screens = ScreensManager::Instance();
    if (!screens) return false;
    // Looked up again only while the reference is empty.
    if (!_popup) _popup = screens->GetScreen<ToastPopup>();
    ToastPopup* popup = _popup.Get();
    if (!popup) return false;
    // Shown whenever it is not on the stack, so a toast asked for during the closing animation
    // reopens the popup instead of playing in a hidden one.
    std::vector<PopupBase*> shown = screens->ShowedPopups();
    if (std::find(shown.begin(), shown.end(), popup) == shown.end()) screens->ShowPopup(popup, nullptr);
    popup->ShowToast(toast);
    return true;
}

// --- popup ----------------------------------------------------------------------------------

void ToastPopup::Create() {
    PopupBase::Create();
    // The prefab's own colour and size become the look of toasts without extended text info. With
    // no prefab the struct's defaults stay: white, size 40.
    if (ToastUiElement* prefab = _uiElementPrefab.Get()) _defaultTextInfo = prefab->Current();
}

void ToastPopup::ShowToast(TextualToastInfo* info) {
    if (!info) return;
    // Duplicates are found by object, not by text: two infos with the same message both get their
    // turn.
    if (_currentToast.Get() == info) return;
    if (_currentToast) {
        for (const auto& queued : _toastQueue)
            if (queued.Get() == info) return;
        _toastQueue.emplace_back(info);
        return;
    }
    ToastUiElement* prefab = _uiElementPrefab.Get();
    if (!prefab) return;
    // Marks the popup busy, so other toasts are queued until OnElementShowed clears this.
    _currentToast = info;
    engine::GameObject* copy =
        PoolManager::Instance()->GetFromPool(prefab->GetGameObject(), _elementsRoot.Get());
    ToastUiElement* element = copy ? copy->GetComponent<ToastUiElement>() : nullptr;
    if (!element) return;
    // Pooled elements are reused, so placement is set again from the prefab each time.
    element->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
    element->ApplyRect(prefab->RectTransform());
    // Subscribed before Show starts the timers that lead to this event.
    element->OnShowed.Subscribe(this, &ToastPopup::OnElementShowed);
    _createdElements.emplace_back(element);
    element->Show(*info, info->UseExtendedTextInfo ? info->ExtendedTextInfo : _defaultTextInfo);
}

// Ends one toast and starts the next. With A playing and B, C queued, the end of A shows B and
// leaves C; the end of C closes the popup.
void ToastPopup::OnElementShowed(ToastUiElement* element) {
    // Must be cleared before ShowToast(next), which would otherwise put the toast back in the
    // queue.
    _currentToast = nullptr;
    // Dropped before pooling, since the next use of this element subscribes again and would
    // otherwise get two calls.
    element->OnShowed.Unsubscribe(this, &ToastPopup::OnElementShowed);
    std::erase_if(_createdElements,
                  [element](const engine::Ref<ToastUiElement>& e) { return e.Get() == element; });
    PoolManager::Instance()->ReturnToPool(element->GetGameObject());
    // Skips queued toasts whose references have become empty while waiting.
    while (!_toastQueue.empty() && !_toastQueue.front())
        _toastQueue.pop_front();
    if (_toastQueue.empty()) {
        ClosePopup();
        return;
    }
    TextualToastInfo* next = _toastQueue.front().Get();
    _toastQueue.pop_front();
    ShowToast(next);
}

void ToastPopup::Serialize(engine::Archive& ar) {
    PopupBase::Serialize(ar);
    ar.Field("_elementsRoot", _elementsRoot);
    ar.Field("_uiElementPrefab", _uiElementPrefab);
}

// --- element --------------------------------------------------------------------------------

int ToastUiElement::HideTriggerName() {
    // Show passes the same name as text, so renaming the trigger means changing both places.
    return engine::Animator::StringToHash("Hide");
}

ToastExtendedTextInfo ToastUiElement::Current() const {
    ToastExtendedTextInfo info;
    if (engine::ui::Text* text = _text.Get()) {
        info.TextColor = text->GetColor();
        // The fraction is dropped: a size of 36.5 becomes 36.
        info.FontSize = static_cast<int>(text->FontSize());
    }
    return info;
}

// Copies scale, anchors and size but not position, which the popup sets itself.
void ToastUiElement::ApplyRect(const engine::ui::RectTransform* rect) {
    engine::ui::RectTransform* own = _rectTransform.Get();
    if (!rect || !own) return;
    own->SetLocalScale(rect->LocalScale());
    own->SetAnchorMin(rect->AnchorMin());
    own->SetAnchorMax(rect->AnchorMax());
    own->SetSizeDelta(rect->SizeDelta());
}

void ToastUiElement::ApplyTextInfo(const ToastExtendedTextInfo& info) {
    if (engine::ui::Text* text = _text.Get()) {
        text->SetColor(info.TextColor);
        text->SetFontSize(static_cast<float>(info.FontSize));
    }
}

void ToastUiElement::Show(const TextualToastInfo& toast, const ToastExtendedTextInfo& look) {
    if (engine::ui::Text* text = _text.Get()) text->SetText(toast.Text);
    ApplyTextInfo(look);
    engine::Animator* animator = _animator.Get();
    // The previous run ended by switching this object off, so a reused element needs it on again.
    if (animator) animator->GetGameObject()->SetActive(true);
    // Copied by value because the delayed lambda runs after this call, when the toast reference
    // may no longer be valid.
    const float hideDuration = toast.HideDuration;
    // With the default times the hide trigger fires after 1.0 s and OnShowed follows at about 1.5
    // s. The timers run even without an animator, so the queue still advances.
    DelayManager::Instance()->ExecuteInTimeUnscaled(
        toast.DelayToHide,
        [this, hideDuration] {
            if (engine::Animator* a = _animator.Get()) a->SetTrigger("Hide");
            DelayManager::Instance()->ExecuteInTimeUnscaled(
                hideDuration,
                [this] {
                    if (engine::Animator* a = _animator.Get()) a->GetGameObject()->SetActive(false);
                    // Raised last, because the popup's handler gives this element back to the
                    // pool.
                    OnShowed.Raise(this);
                },
                this);
        },
        this);
}

}  // namespace Quorvin
