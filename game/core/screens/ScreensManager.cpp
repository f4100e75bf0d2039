/*
 * Turns requests by class, name or pointer into live pages and carries out their shows and hides.
 * Lookups lead to FindOrCreatePage, which makes a page through CreatePage on first use. A screen
 * show runs from ShowScreen through HideCurrentScreen and OnCurrentHidden to FinishShow; a popup
 * show joins that path at FinishShow, which waits out a running hide of the page. Callbacks hold
 * pages by Ref and test them, since a page can be destroyed before the callback runs. Initialize
 * has to come first, as it makes the universal screen and the blocker.
 */
#include "game/core/screens/ScreensManager.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "game/core/services/DelayManager.h"
#include "game/core/utils/MonoBehaviourUtils.h"

namespace Quorvin {

namespace {
// Each default show gets a record of its own, so a change made to one page's record cannot reach
// another page.
ScreenShowRecord DefaultShowRecord() {
    return std::make_shared<ScreenBaseShowInfo>();
}
ScreenBaseHideInfo DefaultHideRecord() {
    return ScreenBaseHideInfo{};
}
void LogMissing(const std::string& className) {
    engine::Log::Error("Can't find screen " + className);
}
}  // namespace

void ScreensManager::Initialize() {
    SingletonMonoBehaviour<ScreensManager>::Initialize();
    // Emptied first so that a repeated call does not list the names twice. Later checks compare
    // these strings and do not go back to the links.
    screensNamesWithUniversalScreen.clear();
    for (const ResourceAssetLink& link : screensAssetsWithUniversalScreen)
        if (!link.IsEmpty()) screensNamesWithUniversalScreen.push_back(link.Name());
    if (ScreenBase* prefab = universalScreenPrefab.Get()) {
        universalScreen = CreatePage(prefab);
        if (ScreenBase* u = universalScreen.Get()) u->Hide(std::nullopt);
    }
    // The blocker is made up front and kept by reference, so BlockUi needs no lookup by name.
    // Without a prefab the reference stays empty and BlockUi only logs.
    if (PopupBase* prefab = uiBlockerPrefab.Get()) uiBlocker = dynamic_cast<PopupBase*>(CreatePage(prefab));
}

// ---- pages ----------------------------------------------------------------------------------

ScreenBase* ScreensManager::CreatePage(ScreenBase* prefab) {
    if (!prefab) return nullptr;
    // Pages always get a parent, so a page is never taken for a template.
    engine::Transform* parent = screensTransform ? screensTransform.Get() : GetTransform();
    ScreenBase* page = engine::Instantiate(prefab, parent);
    if (!page) return nullptr;
    engine::GameObject* object = page->GetGameObject();
    // FindOrCreatePage and UsesUniversalScreen compare this object name with class and link names,
    // so it must be set before the page can be looked up.
    object->SetName(MonoBehaviourUtils::OriginalName(object));
    // Listed before Create runs: a lookup of the same class made from inside Create then finds
    // this page and does not make a second one.
    existedScreens.emplace_back(page);
    page->Create();
    // A new page starts hidden, without animation. The record marks this as the creation hide, so
    // the page can tell it from a hide that was asked for.
    page->Hide(ScreenBaseHideInfo{.IsCreationHide = true, .ShouldHideWithAnimation = false});
    return page;
}

// Live pages are searched first, by object name. A destroyed page leaves an empty reference that
// is passed over, so the next request makes the page anew from its link. The first link with the
// name decides: if its asset holds no ScreenBase, the search stops and the name is logged.
ScreenBase* ScreensManager::FindOrCreatePage(const std::string& className) {
    for (const auto& ref : existedScreens)
        if (ScreenBase* page = ref.Get(); page && page->GetGameObject()->Name() == className) return page;
    for (ResourceAssetLink& link : screensAssets) {
        if (link.IsEmpty() || link.Name() != className) continue;
        ScreenBase* prefab = link.GetLoadedAssetAs<ScreenBase>();
        if (!prefab) break;
        return CreatePage(prefab);
    }
    LogMissing(className);
    return nullptr;
}

// Gives the live page to act on, so that a show never works on a template itself. The list of live
// pages is checked first, and the store is asked only about a page that is not on it.
ScreenBase* ScreensManager::InstanceOf(ScreenBase* page) {
    if (!page) return nullptr;
    const bool known = std::any_of(existedScreens.begin(), existedScreens.end(),
                                   [page](const auto& ref) { return ref.Get() == page; });
    // A template's prototype sits under the store's holder object, so having a parent tells
    // nothing: ask the store. A template is replaced by its page; any live page is itself.
    if (known || !engine::Resources::IsTemplate(page)) return page;
    return FindOrCreatePage(page->ScreenName());
}

ScreenBase* ScreensManager::GetScreenByType(const std::type_info& type) {
    const std::string name = engine::SimpleTypeName(type);
    engine::GameObject* found = nullptr;
    for (const auto& ref : existedScreens)
        if (ScreenBase* page = ref.Get(); page && page->GetGameObject()->Name() == name) return page;
    for (ResourceAssetLink& link : screensAssets) {
        if (link.IsEmpty() || link.Name() != name) continue;
        // This check only serves to log a clearer error for an object that has no ScreenBase. If
        // the link gives no GameObject here, the result is left to FindOrCreatePage below.
        found = dynamic_cast<engine::GameObject*>(link.LoadedAsset());
        if (found && !found->GetComponent<ScreenBase>()) {
            engine::Log::Error(engine::Format("{0} must derived from ScreenBase. Or:\n{1}", name,
                                              "its template \"" + found->Name() + "\" has no page"));
            return nullptr;
        }
        break;
    }
    return FindOrCreatePage(name);
}

bool ScreensManager::UsesUniversalScreen(const ScreenBase* page) const {
    if (!page) return false;
    const std::string& name = page->GetGameObject()->Name();
    return std::find(screensNamesWithUniversalScreen.begin(), screensNamesWithUniversalScreen.end(), name) !=
           screensNamesWithUniversalScreen.end();
}

// ---- showing --------------------------------------------------------------------------------

void ScreensManager::ShowNow(ScreenBase* page, const ScreenShowRecord& record) {
    // The record has to reach the page before Show, because Show depends on what Initialize has
    // set, such as whether to animate.
    page->Initialize(record);
    page->Show();
    if (UsesUniversalScreen(page))
        if (ScreenBase* u = universalScreen.Get()) {
            u->Show();
            // The universal screen has just been shown, so its place relative to the top popup is
            // settled again.
            RefreshSiblingOrder();
        }
}

void ScreensManager::FinishShow(ScreenBase* page, ScreenShowRecord record) {
    if (!page) return;
    // Drops an earlier waiting show of the same page, so a page has at most one entry in
    // _pendingShows and the newest record wins.
    CancelPendingShow(page);
    if (!page->IsHidePending()) {
        ShowNow(page, record);
        return;
    }
    // Its animated hide is still running: show it once that hide completes.
    PendingShow pending;
    pending.page = page;
    pending.record = record;
    engine::Ref<ScreenBase> ref(page);
    pending.token = page->OnHide.Subscribe(this, [this, ref] {
        ScreenBase* p = ref.Get();
        if (!p) return;
        auto it = std::find_if(_pendingShows.begin(), _pendingShows.end(),
                               [p](const PendingShow& s) { return s.page.Get() == p; });
        // No entry means that the show was cancelled or has already been carried out.
        if (it == _pendingShows.end()) return;
        // The record is copied out because erase destroys the entry. The entry goes before
        // ShowNow, so code that runs during the show finds no waiting show for this page.
        ScreenShowRecord r = it->record;
        _pendingShows.erase(it);
        ShowNow(p, r);
    });
    _pendingShows.push_back(std::move(pending));
}

// Removes both halves of a waiting show, the subscription and the entry. A page with no waiting
// show is left as it is, so callers need not check first.
void ScreensManager::CancelPendingShow(ScreenBase* page) {
    auto it = std::find_if(_pendingShows.begin(), _pendingShows.end(),
                           [page](const PendingShow& s) { return s.page.Get() == page; });
    if (it == _pendingShows.end()) return;
    page->OnHide.Unsubscribe(it->token);
    _pendingShows.erase(it);
}

ScreenBase* ScreensManager::ShowScreen(ScreenBase* screen, ScreenShowRecord record) {
    screen = InstanceOf(screen);
    if (!screen) return nullptr;
    ++_showGeneration;
    // A current screen destroyed during its hide never completes it: stop waiting for it.
    const bool waiting = _pendingScreen.active && currentScreen;
    // The request is stored before HideCurrentScreen is called, because with no active current
    // screen that method calls OnCurrentHidden at once, which reads these fields.
    _pendingScreen.screen = screen;
    _pendingScreen.record = std::move(record);
    // Must be worked out now, since currentScreen is cleared by the time OnCurrentHidden runs.
    // Example: A is current and hiding for B when A is asked for again; A is still current, so
    // this is true and A is shown again at the end of the frame.
    _pendingScreen.wasCurrent = screen == currentScreen.Get();
    _pendingScreen.active = true;
    // The current screen's hide is already under way: the last call wins.
    if (!waiting) HideCurrentScreen([this] { OnCurrentHidden(); });
    return screen;
}

void ScreensManager::OnCurrentHidden() {
    PendingScreen pending = std::move(_pendingScreen);
    // Moving does not clear a bool, so active would stay true without this reset. It comes before
    // the show, so a ShowScreen call made during that show starts a new request.
    _pendingScreen = {};
    ScreenBase* screen = pending.screen.Get();
    if (!screen) return;
    auto finish = [this, ref = engine::Ref<ScreenBase>(screen), record = pending.record] {
        ScreenBase* s = ref.Get();
        if (!s) return;
        // Set before FinishShow, so the page already counts as current while it is being shown, or
        // while it waits for its own hide to complete.
        currentScreen = s;
        FinishShow(s, record ? record : DefaultShowRecord());
    };
    if (!pending.wasCurrent) {
        finish();
        return;
    }
    // The same screen again: shown at the end of the frame, unless another show came meanwhile.
    const std::uint64_t generation = _showGeneration;
    // Remembered so that HidePage can recognize a re-show that is due at the end of the frame and
    // call it off.
    _deferredScreen = screen;
    DelayManager::Instance()->ExecuteInEndOnFrame(
        [this, generation, finish] {
            _deferredScreen.Reset();
            // Example: ShowScreen raises the counter to 5 and 5 is captured. If HidePage is called
            // for this screen in the same frame, the counter becomes 6, the numbers differ and the
            // screen stays hidden.
            if (generation == _showGeneration) finish();
        },
        this);
}

void ScreensManager::HideCurrentScreen(std::function<void()> callback, ScreenHideRecord record) {
    ScreenBase* current = currentScreen.Get();
    // With no current screen, or one already inactive, there is no hide to wait for, so the
    // callback runs inside this call.
    if (!current || !current->IsActive()) {
        currentScreen.Reset();
        if (callback) callback();
        return;
    }
    engine::Ref<ScreenBase> ref(current);
    // Subscribed before the hide starts, so a hide that completes within the call is still
    // noticed.
    current->OnHide.Subscribe(this, [this, ref, callback = std::move(callback)] {
        // Another page may have become current in the meantime; only the page that was hidden here
        // is cleared.
        if (currentScreen.Get() == ref.Get()) currentScreen.Reset();
        if (callback) callback();
    });
    HidePageCore(current, record ? record : ScreenHideRecord(DefaultHideRecord()));
}

void ScreensManager::HidePageCore(ScreenBase* page, ScreenHideRecord record) {
    // Without this, a show waiting for the page's running hide would bring the page back right
    // after it was asked to hide.
    CancelPendingShow(page);
    if (UsesUniversalScreen(page))
        if (ScreenBase* u = universalScreen.Get()) u->Hide(std::nullopt);
    page->Hide(record);
    if (record && record->ShouldUnBlockUiOnHide) UnBlockUi();
}

void ScreensManager::HidePage(ScreenBase* screen, ScreenHideRecord record) {
    if (!screen) return;
    // Unlike HideCurrentScreen, this gives up the current screen at once and does not wait for the
    // hide to complete. Of a waiting request only the screen is cleared, not its active flag, so
    // OnCurrentHidden later finds no screen and shows nothing.
    if (currentScreen.Get() == screen) currentScreen.Reset();
    // A screen show waiting for the current screen's hide is not cancelled by hiding another page,
    // but hiding the very screen it would show cancels it.
    if (_pendingScreen.active && _pendingScreen.screen.Get() == screen) _pendingScreen.screen.Reset();
    if (_deferredScreen.Get() == screen) {
        _deferredScreen.Reset();
        // Makes the number captured by the end-of-frame callback stale, so that callback does not
        // show the screen.
        ++_showGeneration;
    }
    HidePageCore(screen, record ? record : ScreenHideRecord(DefaultHideRecord()));
}

// ---- popups ---------------------------------------------------------------------------------

int ScreensManager::PopupIndex(const PopupBase* popup) const {
    const engine::Transform* t = popup ? popup->GetTransform() : nullptr;
    for (std::size_t i = 0; i < showedPopups.size(); ++i)
        if (showedPopups[i].Transform.Get() == t) return static_cast<int>(i);
    return -1;
}

void ScreensManager::ShowPopup(PopupBase* popup, ScreenShowRecord record) {
    popup = dynamic_cast<PopupBase*>(InstanceOf(popup));
    if (!popup) return;
    if (!record) record = DefaultShowRecord();
    if (PopupIndex(popup) >= 0) {
        // Already on the stack: only brought to the front.
        popup->GetTransform()->SetAsLastSibling();
        return;
    }
    // Pushed before FinishShow, because showing a page that uses the universal screen runs
    // RefreshSiblingOrder, which takes the top popup from this list.
    showedPopups.push_back(
        {engine::Ref<engine::Transform>(popup->GetTransform()), engine::Ref<PopupBase>(popup)});
    popup->GetTransform()->SetAsLastSibling();
    FinishShow(popup, record);
}

void ScreensManager::HidePopup(PopupBase* popup, ScreenHideRecord record) {
    const int index = PopupIndex(popup);
    if (index < 0) return;
    if (!record) record = DefaultHideRecord();
    // Erased before the unblock below. When the blocker itself is hidden, UnBlockUi may call this
    // method again; the popup is then no longer on the list, so the second call returns and the
    // recursion ends.
    showedPopups.erase(showedPopups.begin() + index);
    CancelPendingShow(popup);
    popup->Hide(record);
    if (record->ShouldUnBlockUiOnHide) UnBlockUi();
    RefreshSiblingOrder();
}

// Entries of destroyed popups are skipped here but not removed, so the result can be shorter than
// the stored list until RefreshSiblingOrder drops them.
std::vector<PopupBase*> ScreensManager::ShowedPopups() const {
    std::vector<PopupBase*> out;
    for (const ShowedPopupInfo& info : showedPopups)
        if (PopupBase* p = info.Popup.Get()) out.push_back(p);
    return out;
}

// The universal screen is raised first and the top popup after it, so the popup ends up in front.
// A top popup that uses the universal screen is not raised, which leaves the universal screen over
// it. With no popups left, the universal screen is hidden if the current screen does not use it.
void ScreensManager::RefreshSiblingOrder() {
    ScreenBase* u = universalScreen.Get();
    if (u) u->GetTransform()->SetAsLastSibling();
    // Entries of destroyed popups drop out.
    std::erase_if(showedPopups, [](const ShowedPopupInfo& info) { return !info.Popup; });
    if (!showedPopups.empty()) {
        PopupBase* top = showedPopups.back().Popup.Get();
        if (!UsesUniversalScreen(top)) top->GetTransform()->SetAsLastSibling();
        return;
    }
    ScreenBase* current = currentScreen.Get();
    if (current && !UsesUniversalScreen(current) && u) u->Hide(std::nullopt);
}

// ---- blocking and input ---------------------------------------------------------------------

void ScreensManager::BlockUi() {
    PopupBase* blocker = uiBlocker.Get();
    if (!blocker) {
        LogMissing("UiBlocker");
        return;
    }
    // Blocking twice adds no second entry; the blocker is only brought to the front. Two BlockUi
    // calls are therefore undone by one UnBlockUi.
    ShowPopup(blocker, nullptr);
}

void ScreensManager::UnBlockUi() {
    PopupBase* blocker = uiBlocker.Get();
    if (blocker && blocker->IsActive()) HidePopup(blocker, std::nullopt);
}

void ScreensManager::SetActiveEventSystem(bool isActive) {
    if (engine::GameObject* object = eventSystem.Get()) object->SetActive(isActive);
}

void ScreensManager::SetIsUiActive(bool value) {
    // Stored before the event is raised, so a listener that calls IsUiActive reads the new value.
    // The event is raised even if the value has not changed.
    isUiActive = value;
    if (engine::ui::CanvasGroup* group = mainCanvasGroup.Get()) group->SetAlpha(value ? 1.0f : 0.0f);
    OnUiActivityChanged.Raise(value);
}

// The counter page is made on the first call, even when value is false, and reused afterwards.
// Without an asset link the call does nothing.
void ScreensManager::SetIsFpsCounterAvailable(bool value) {
    if (fpsCounterAsset.IsEmpty()) return;
    if (!fpsCounterScreen) {
        auto* prefab = fpsCounterAsset.GetLoadedAssetAs<FpsCounterScreen>();
        if (!prefab) {
            LogMissing("FpsCounterScreen");
            return;
        }
        fpsCounterScreen = dynamic_cast<FpsCounterScreen*>(CreatePage(prefab));
        // Shown without Initialize, so without animation; neither current nor a popup.
        if (FpsCounterScreen* page = fpsCounterScreen.Get()) page->Show();
    }
    if (FpsCounterScreen* page = fpsCounterScreen.Get()) page->SwitchActivity(value);
}

// ---- preloading -----------------------------------------------------------------------------

void ScreensManager::LoadAllScreensAsync() {
    StartCoroutine(LoadAllScreensRoutine());
}

// Works through the links strictly in turn. Each takes its load time plus two waits of 0.5, one
// before the page is made and one after, so 10 links take at least 10 seconds. This spreads the
// cost of making pages over time.
engine::Routine ScreensManager::LoadAllScreensRoutine() {
    for (std::size_t i = 0; i < screensAssets.size(); ++i) {
        auto done = std::make_shared<bool>(false);
        // The callback keeps this pointer into the vector, so screensAssets must not be resized
        // while the routine runs.
        ResourceAssetLink* link = &screensAssets[i];
        const std::string name = link->Name();
        link->LoadAsync([this, link, name, done] {
            auto* prefab = link->GetLoadedAssetAs<ScreenBase>();
            engine::Ref<ScreenBase> prefabRef(prefab);
            DelayManager* delays = DelayManager::Instance();
            delays->ExecuteInTime(
                0.5f,
                [this, prefabRef, name, done] {
                    // Checked after the wait, not before it, because a show may have made the page
                    // in the meantime.
                    const bool exists =
                        std::any_of(existedScreens.begin(), existedScreens.end(),
                                    [&](const auto& r) { return r && r->ScreenName() == name; });
                    if (!exists && prefabRef) CreatePage(prefabRef.Get());
                    // Runs whether or not a page was made, so an asset without a ScreenBase does
                    // not hold up the links after it.
                    DelayManager::Instance()->ExecuteInTime(
                        0.5f, [done] { *done = true; }, this);
                },
                this);
        });
        engine::WaitUntil linkDone{[done] { return *done; }};
        co_await linkDone;
    }
}

// Only the scene setup is stored. Live pages, the popup list and waiting shows are run-time state
// and are left out.
void ScreensManager::Serialize(engine::Archive& ar) {
    ar.Field("universalScreenPrefab", universalScreenPrefab);
    ar.Field("uiBlockerPrefab", uiBlockerPrefab);
    ar.Field("fpsCounterAsset", fpsCounterAsset);
    ar.Field("screensAssets", screensAssets);
    ar.Field("screensAssetsWithUniversalScreen", screensAssetsWithUniversalScreen);
    ar.Field("screensTransform", screensTransform);
    ar.Field("guiCamera", guiCamera);
    ar.Field("mainCanvas", mainCanvas);
    ar.Field("mainCanvasGroup", mainCanvasGroup);
    ar.Field("eventSystem", eventSystem);
}

}  // namespace Quorvin
