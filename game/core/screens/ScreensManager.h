#pragma once
// The registry and navigator of the user interface. Pages are made lazily from the asset links
// of the screens list (a link's name is the class name of the page it holds) and kept for the
// run. It tracks the one current screen, the stack of shown popups (the last is the top), the
// universal top screen shown next to the pages listed as using it, and the UI blocker popup.
//
// A screen show waits for the current screen's hide: ShowScreen returns the new page at once
// and the old page stays current until its hide completes; showing the current screen again
// re-shows it at the end of the frame in which its hide completed. A show asked while a show is
// waiting replaces it (last call wins). A page whose animated hide is still running is shown
// when that hide completes; a hide asked meanwhile cancels that show.
//
// Blocking is not counted: one blocker; the first unblock, or any hide whose record unblocks
// (the default), removes it. A lookup that finds no page logs "Can't find screen <Class>" and
// the show, popup or block does nothing.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/TypeName.h"
#include "engine/data/Archive.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/assetlinks/ResourceAssetLink.h"
#include "game/core/screens/FpsCounterScreen.h"
#include "game/core/screens/PopupBase.h"
#include "game/core/screens/ScreenBase.h"
#include "game/core/singletons/SingletonMonoBehaviour.h"

namespace Quorvin {

class ScreensManager : public SingletonMonoBehaviour<ScreensManager> {
public:
    struct ShowedPopupInfo {
        engine::Ref<engine::Transform> Transform;
        engine::Ref<PopupBase> Popup;
    };

    // The new user-interface visibility.
    engine::Event<bool> OnUiActivityChanged;

    void Initialize() override;

    template <typename T>
    T* GetScreen() {
        return dynamic_cast<T*>(FindOrCreatePage(engine::TypeName<T>()));
    }
    // GetScreen for a class known only at run time; null (after a log line) when the page found
    // is not a ScreenBase.
    ScreenBase* GetScreenByType(const std::type_info& type);
    ScreenBase* GetScreenByName(const std::string& className) { return FindOrCreatePage(className); }

    template <typename T>
    T* ShowScreen(ScreenShowRecord record = nullptr) {
        T* screen = GetScreen<T>();
        if (!screen) return nullptr;
        return static_cast<T*>(ShowScreen(static_cast<ScreenBase*>(screen), std::move(record)));
    }
    // A template (what the resource store gives for a page) is replaced by its page. Returns the page at once; it
    // shows when the current screen's hide completes.
    ScreenBase* ShowScreen(ScreenBase* screen, ScreenShowRecord record = nullptr);

    template <typename T>
    void HideScreen(ScreenHideRecord record = std::nullopt) {
        HidePage(GetScreen<T>(), record);
    }
    void HidePage(ScreenBase* screen, ScreenHideRecord record = std::nullopt);

    template <typename T>
    T* ShowPopup(ScreenShowRecord record = nullptr) {
        T* popup = GetScreen<T>();
        if (!popup) return nullptr;
        ShowPopup(static_cast<PopupBase*>(popup), std::move(record));
        return popup;
    }
    void ShowPopup(PopupBase* popup, ScreenShowRecord record = nullptr);

    template <typename T>
    void HidePopup(ScreenHideRecord record = std::nullopt) {
        if (auto* popup = dynamic_cast<PopupBase*>(static_cast<ScreenBase*>(GetScreen<T>())))
            HidePopup(popup, record);
    }
    void HidePopup(PopupBase* popup, ScreenHideRecord record = std::nullopt);

    template <typename T>
    T* GetCurrentScreen() const {
        return dynamic_cast<T*>(currentScreen.Get());
    }
    template <typename T>
    T* GetUniversalScreen() const {
        return dynamic_cast<T*>(universalScreen.Get());
    }
    ScreenBase* CurrentScreen() const { return currentScreen.Get(); }
    ScreenBase* UniversalScreen() const { return universalScreen.Get(); }
    PopupBase* Blocker() const { return uiBlocker.Get(); }

    void HideCurrentScreen(std::function<void()> callback, ScreenHideRecord record = std::nullopt);

    void BlockUi();
    void UnBlockUi();
    // Switches the user-interface input on or off.
    void SetActiveEventSystem(bool isActive);

    bool IsUiActive() const { return isUiActive; }
    // Only the main canvas group's alpha changes: a hidden user interface still takes input.
    void SetIsUiActive(bool value);
    void SetIsFpsCounterAvailable(bool value);

    // Preloads every page of the screens list, one after another.
    void LoadAllScreensAsync();

    engine::Camera* GuiCamera() const { return guiCamera.Get(); }
    engine::ui::Canvas* MainCanvas() const { return mainCanvas.Get(); }
    engine::ui::CanvasGroup* MainCanvasGroup() const { return mainCanvasGroup.Get(); }
    engine::Transform* ScreensTransform() const { return screensTransform.Get(); }
    const std::vector<engine::Ref<ScreenBase>>& ExistedScreens() const { return existedScreens; }
    // Bottom first, the top last.
    std::vector<PopupBase*> ShowedPopups() const;
    bool UsesUniversalScreen(const ScreenBase* page) const;

    // Scene data; set from templates or, in tests, from code.
    engine::Ref<ScreenBase> universalScreenPrefab;
    engine::Ref<PopupBase> uiBlockerPrefab;
    ResourceAssetLink fpsCounterAsset;
    std::vector<ResourceAssetLink> screensAssets;
    std::vector<ResourceAssetLink> screensAssetsWithUniversalScreen;
    engine::Ref<engine::Transform> screensTransform;
    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<engine::ui::Canvas> mainCanvas;
    engine::Ref<engine::ui::CanvasGroup> mainCanvasGroup;
    engine::Ref<engine::GameObject> eventSystem;

    void Serialize(engine::Archive& ar);

private:
    struct PendingShow {
        engine::Ref<ScreenBase> page;
        ScreenShowRecord record;
        engine::EventToken token = 0;
    };
    struct PendingScreen {
        engine::Ref<ScreenBase> screen;
        ScreenShowRecord record;
        bool wasCurrent = false;
        bool active = false;
    };

    ScreenBase* FindOrCreatePage(const std::string& className);
    ScreenBase* CreatePage(ScreenBase* prefab);
    ScreenBase* InstanceOf(ScreenBase* page);
    void FinishShow(ScreenBase* page, ScreenShowRecord record);
    void ShowNow(ScreenBase* page, const ScreenShowRecord& record);
    void CancelPendingShow(ScreenBase* page);
    void HidePageCore(ScreenBase* page, ScreenHideRecord record);
    void OnCurrentHidden();
    void RefreshSiblingOrder();
    int PopupIndex(const PopupBase* popup) const;
    engine::Routine LoadAllScreensRoutine();

    engine::Ref<FpsCounterScreen> fpsCounterScreen;
    std::vector<engine::Ref<ScreenBase>> existedScreens;
    std::vector<ShowedPopupInfo> showedPopups;
    std::vector<std::string> screensNamesWithUniversalScreen;
    engine::Ref<ScreenBase> universalScreen;
    engine::Ref<ScreenBase> currentScreen;
    engine::Ref<PopupBase> uiBlocker;
    bool isUiActive = true;

    std::vector<PendingShow> _pendingShows;
    PendingScreen _pendingScreen;
    engine::Ref<ScreenBase> _deferredScreen;
    std::uint64_t _showGeneration = 0;
};

}  // namespace Quorvin
