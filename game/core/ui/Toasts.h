#pragma once
// Toasts: short messages that appear for a moment and fade out. ToastManager offers a configured
// toast to its display implementations; the textual one shows it in ToastPopup, one toast at a
// time from a queue without duplicates, in real time.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/screens/PopupBase.h"
#include "game/core/singletons/Singleton.h"

namespace Quorvin {

struct ToastExtendedTextInfo {
    engine::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    int FontSize = 40;
    void Serialize(engine::Archive& ar) {
        ar.Field("TextColor", TextColor);
        ar.Field("FontSize", FontSize, 40);
    }
};

class ToastInfoBase : public engine::ScriptableObject {};

class TextualToastInfo : public ToastInfoBase {
public:
    std::string Text;
    float DelayToHide = 1.0f;   // real seconds on screen before the hide animation
    float HideDuration = 0.5f;  // real seconds of the hide animation
    bool UseExtendedTextInfo = false;
    ToastExtendedTextInfo ExtendedTextInfo;

    void Serialize(engine::Archive& ar) override;
};

class ToastManagerImplementationBase {
public:
    virtual ~ToastManagerImplementationBase() = default;
    virtual std::unique_ptr<ToastManagerImplementationBase> Duplicate() const = 0;
    virtual void Initialize() {}
    // True when this implementation took the toast.
    virtual bool TryShow(ToastInfoBase* info) = 0;
    virtual void Serialize(engine::Archive& /*ar*/) {}
};

class ToastPopup;

class TextualToastImplementation : public ToastManagerImplementationBase {
public:
    std::unique_ptr<ToastManagerImplementationBase> Duplicate() const override {
        return std::make_unique<TextualToastImplementation>();
    }
    bool TryShow(ToastInfoBase* info) override;
    // Set-up from code; otherwise the popup is looked up through the screens manager on first use.
    void SetPopup(ToastPopup* popup) { _popup = popup; }

private:
    engine::Ref<ToastPopup> _popup;
};

class ToastConfig : public engine::ScriptableObject {
public:
    engine::Ref<ToastInfoBase> NoNetworkToast;
    engine::Ref<ToastInfoBase> NoVideoAvailableToast;
    engine::Ref<ToastInfoBase> NoCurrencyToast;
    // Listed as {"$type": "TextualToastImplementation"}.
    std::vector<std::unique_ptr<ToastManagerImplementationBase>> Implementations;

    void Serialize(engine::Archive& ar) override {
        ar.Field("NoNetworkToast", NoNetworkToast);
        ar.Field("NoVideoAvailableToast", NoVideoAvailableToast);
        ar.Field("NoCurrencyToast", NoCurrencyToast);
        ar.Field("Implementations", Implementations);
    }
};

class ToastManager : public Singleton<ToastManager> {
public:
    void Initialize() override;
    void ShowNoVideo();
    void ShowNoNetwork();
    void ShowNoCurrency();
    void ShowToast(ToastInfoBase* info);
    // Set-up from code (tests); data lists them in the config.
    void AddImplementation(std::unique_ptr<ToastManagerImplementationBase> impl) {
        _implementations.push_back(std::move(impl));
    }

private:
    engine::Ref<ToastConfig> _container;
    std::vector<std::unique_ptr<ToastManagerImplementationBase>> _implementations;
};

class ToastUiElement : public engine::MonoBehaviour {
public:
    static int HideTriggerName();

    engine::Event<ToastUiElement*> OnShowed;

    ToastExtendedTextInfo Current() const;
    void ApplyRect(const engine::ui::RectTransform* rect);
    void ApplyTextInfo(const ToastExtendedTextInfo& info);
    void Show(const TextualToastInfo& toast, const ToastExtendedTextInfo& look);
    engine::ui::RectTransform* RectTransform() const { return _rectTransform.Get(); }

    void Serialize(engine::Archive& ar) {
        ar.Field("_animator", _animator);
        ar.Field("_text", _text);
        ar.Field("_rectTransform", _rectTransform);
    }

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
};

class ToastPopup : public PopupBase {
public:
    void Create() override;
    void ShowToast(TextualToastInfo* info);
    const TextualToastInfo* CurrentToast() const { return _currentToast.Get(); }
    std::size_t QueuedCount() const { return _toastQueue.size(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<engine::Transform> _elementsRoot;
    engine::Ref<ToastUiElement> _uiElementPrefab;

private:
    void OnElementShowed(ToastUiElement* element);

    engine::Ref<TextualToastInfo> _currentToast;
    std::deque<engine::Ref<TextualToastInfo>> _toastQueue;
    std::vector<engine::Ref<ToastUiElement>> _createdElements;
    ToastExtendedTextInfo _defaultTextInfo;
};

}  // namespace Quorvin
