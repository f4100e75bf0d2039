// The screens manager over pages made from templates found through asset links: lazy creation,
// the current screen hand-over, the popup stack, the universal top screen's sibling rules, the UI
// blocker and input switches.
#include <algorithm>

#include "ScreensTestSupport.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/components/SwitchableUiElementBase.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/screens/UiBlocker.h"
#include "support/ProjectFolder.h"

using namespace screentest;
using namespace Quorvin;
using nlohmann::json;

namespace {

// The manager is tested on pages built from JSON templates in a temporary project, found through a
// table that maps GUIDs to asset paths. The fixture writes the files and the table first, and
// Manager then creates the manager with links to them. Showing a page makes it on first use, and
// its calls go to the shared log. Tests hold a hide open with the manual hide switch to look at
// the states between two pages. This class has neither a template nor a link, so asking for it
// must fail.
class NotListedScreen : public ScreenBase {};

// The switchable element of the frames-per-second page: shows its object when on.
class FpsLabel : public SwitchableUiElementBase {
public:
    void SetActivity(bool isActive) override { GetGameObject()->SetActive(isActive); }
};
// Has a link and a template, but the template carries no such component, so loading succeeds and
// finding the page on it fails.
class BrokenScreen : public ScreenBase {};

// GUIDs of the test templates: 32 hex digits ending in the page's number.
std::string GuidOf(int n) {
    // 32 digits and the terminating zero. For n = 3 the text ends in 000003.
    char buffer[33];
    std::snprintf(buffer, sizeof buffer, "5c0ee500000000000000000000%06d", n);
    return buffer;
}

// A page template: a rect transform, a canvas, a raycaster and the page component.
json PageTemplate(const std::string& guid, const std::string& type, json children = json::array()) {
    // An "$id" names an object or component within the file and a "$ref" points to it, so the page
    // finds its canvas as 2 and its raycaster as 3. The page component is the fourth in the list,
    // at index 3, which the frames-per-second template relies on.
    return {{"$guid", guid},
            {"root",
             {{"$id", 1},
              {"components",
               {{{"$type", "RectTransform"}},
                {{"$type", "Canvas"}, {"$id", 2}},
                {{"$type", "GraphicRaycaster"}, {"$id", 3}},
                {{"$type", type}, {"screenCanvas", {{"$ref", 2}}}, {"raycaster", {{"$ref", 3}}}}}},
              {"children", children}}}};
}

// Holds the project files and the helpers that read the manager's state. Most tests start with
// Manager() and then compare the page stack, the sibling order or the log.
class ScreensManagerTest : public ScreensTest {
protected:
    ScreensManagerTest() {
        // The mapper's table outlives a single test, so it is reset before the new files are
        // written and again in the destructor.
        GuidMapper::Reset();
        // The position gives the GUID number, starting at 1: MenuScreen is 1, ShopScreen 3,
        // TopBarScreen 4, ShopPopup 7 and UiBlocker 8. The broken page follows as 9. Changing the
        // order means changing the numbers used in Manager.
        const char* pages[] = {"MenuScreen",    "GameScreen",  "ShopScreen", "TopBarScreen",
                               "SettingsPopup", "RewardPopup", "ShopPopup",  "UiBlocker"};
        std::string guids;
        int n = 1;
        for (const char* page : pages) {
            project.Write(std::string("Resources/UI/") + page + ".prefab.json",
                          PageTemplate(GuidOf(n), page));
            // One line for each asset, with the GUID directly followed by the path. The path
            // leaves out the ".json" that the file on disk has.
            guids += GuidOf(n) + "assets/Resources/UI/" + page + ".prefab\n";
            ++n;
        }
        // A link whose template has no page on it.
        project.Write("Resources/UI/BrokenScreen.prefab.json",
                      {{"$guid", GuidOf(n)}, {"root", {{"components", {{{"$type", "RectTransform"}}}}}}});
        guids += GuidOf(n) + "assets/Resources/UI/BrokenScreen.prefab\n";
        // The frames-per-second page: its label is an inverse switchable element.
        json fps = PageTemplate(
            GuidOf(20), "FpsCounterScreen",
            {{{"$id", 8},
              {"name", "Label"},
              {"components",
               {{{"$type", "RectTransform"}}, {{"$type", "FpsLabel"}, {"$id", 9}, {"_isInverse", true}}}}}});
        // Index 3 is the page component. Its reference goes to the label component marked 9 on the
        // child object.
        fps["root"]["components"][3]["_switchableUiElement"] = {{"$ref", 9}};
        project.Write("Resources/UI/FpsCounterScreen.prefab.json", fps);
        guids += GuidOf(20) + "assets/Resources/UI/FpsCounterScreen.prefab\n";
        project.WriteGuids(guids);
        // Templates name component types as text, so a type that exists only in this test has to
        // be registered before the template is loaded.
        engine::ComponentRegistry::Register<FpsLabel>();
    }
    ~ScreensManagerTest() override { GuidMapper::Reset(); }

    // The manager as the scene object "ScreensManager" with the pages' links; ShopScreen and
    // ShopPopup use the universal top bar.
    ScreensManager* Manager(bool withBlocker = true, bool withTopBar = true) {
        // Created under the canvas root, so that the pages get a canvas above them.
        GameObject* object = ui::CreateUIObject("ScreensManager", canvasRoot());
        auto* m = object->AddComponent<ScreensManager>();
        mainGroup = canvas->GetGameObject()->AddComponent<ui::CanvasGroup>();
        m->mainCanvas = canvas;
        m->mainCanvasGroup = mainGroup;
        m->eventSystem = events->GetGameObject();
        m->screensTransform = ui::CreateUIObject("Screens", object->GetTransform())->GetTransform();
        // The linked pages are the menu, game, shop, the three popups and the broken page. The top
        // bar (4) and the blocker (8) are left out because they are handed over as prefabs below.
        for (int n : {1, 2, 3, 5, 6, 7, 9})
            m->screensAssets.emplace_back(GuidOf(n));
        // ShopScreen and ShopPopup. Pages not in this list hide the top bar or come in front of
        // it.
        m->screensAssetsWithUniversalScreen = {ResourceAssetLink(GuidOf(3)), ResourceAssetLink(GuidOf(7))};
        if (withTopBar) m->universalScreenPrefab = engine::Resources::Load<TopBarScreen>("UI/TopBarScreen");
        if (withBlocker) m->uiBlockerPrefab = engine::Resources::Load<UiBlocker>("UI/UiBlocker");
        EXPECT_EQ(ScreensManager::Instance(), m);
        return m;
    }
    // Names of the manager's pages in sibling order.
    std::vector<std::string> Siblings(ScreensManager* m) const {
        // Inactive pages are left out, so the result shows only what is on screen, from back to
        // front.
        std::vector<std::string> names;
        engine::Transform* t = m->ScreensTransform();
        for (int i = 0; i < t->ChildCount(); ++i)
            if (auto* page = t->GetChild(i)->GetGameObject()->GetComponent<ScreenBase>();
                page && page->IsActive())
                names.push_back(t->GetChild(i)->GetGameObject()->Name());
        return names;
    }
    // Popup names in stack order, oldest first. This can differ from the sibling order.
    static std::vector<std::string> Stack(ScreensManager* m) {
        std::vector<std::string> names;
        for (PopupBase* p : m->ShowedPopups())
            names.push_back(p->GetGameObject()->Name());
        return names;
    }
    // Counts exact matches, so the entry has to include the page name, as in
    // "GameScreen.Initialize".
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    // Holds the files the templates are loaded from, so it has to live as long as the test.
    test::ProjectFolder project;
    // The canvas group on the main canvas, set by Manager and null until then.
    ui::CanvasGroup* mainGroup = nullptr;
};

TEST_F(ScreensManagerTest, PagesAreMadeOnFirstRequestNamedAfterTheirClassAndKept) {
    ScreensManager* m = Manager();
    ASSERT_NE(m->UniversalScreen(), nullptr);
    ASSERT_NE(m->Blocker(), nullptr);
    // The two are the top bar and the blocker. The linked pages are not made until someone asks
    // for them.
    EXPECT_EQ(m->ExistedScreens().size(), 2u);
    EXPECT_FALSE(m->UniversalScreen()->IsActive());
    auto* menu = m->GetScreen<MenuScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetGameObject()->Name(), "MenuScreen");
    EXPECT_EQ(menu->GetTransform()->Parent(), m->ScreensTransform());
    EXPECT_FALSE(menu->IsActive()) << "created hidden";
    // The second request gives the same object, and the count below rises by one, from 2 to 3.
    EXPECT_EQ(m->GetScreen<MenuScreen>(), menu);
    EXPECT_EQ(m->ExistedScreens().size(), 3u);
    EXPECT_EQ(m->GetScreenByType(typeid(MenuScreen)), menu);
    EXPECT_EQ(m->GetScreen<TopBarScreen>(), m->UniversalScreen());
}

TEST_F(ScreensManagerTest, AMissingPageIsLoggedAndNothingShows) {
    ScreensManager* m = Manager();
    engine::LogCapture capture;
    EXPECT_EQ(m->GetScreen<NotListedScreen>(), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Can't find screen NotListedScreen"));
    EXPECT_EQ(m->ShowScreen<NotListedScreen>(), nullptr);
    EXPECT_EQ(m->CurrentScreen(), nullptr);
    // Cleared before each new request, so that a message from an earlier one cannot satisfy the
    // next check.
    capture.Clear();
    EXPECT_EQ(m->ShowScreen<BrokenScreen>(), nullptr);
    EXPECT_TRUE(capture.Contains("Can't find screen BrokenScreen"));
    capture.Clear();
    // The lookup by runtime type reports the same broken template with a message of its own.
    EXPECT_EQ(m->GetScreenByType(typeid(BrokenScreen)), nullptr);
    EXPECT_TRUE(capture.Contains("BrokenScreen must derived from ScreenBase."));
}

TEST_F(ScreensManagerTest, FirstScreenShowsAtOnceWithTheDefaultRecord) {
    ScreensManager* m = Manager();
    auto* menu = m->ShowScreen<MenuScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_EQ(m->GetCurrentScreen<MenuScreen>(), menu);
    EXPECT_EQ(m->GetCurrentScreen<GameScreen>(), nullptr);
    // No record was passed, so the manager supplied a default one, which asks for an animation.
    ASSERT_NE(menu->ShowData(), nullptr);
    EXPECT_TRUE(menu->ShowData()->ShouldShowWithAnimation);
}

// What the resource store gives for a page is its template (the prototype sits under the store's
// holder, so it has a parent): showing it shows the manager's page made from it, never the
// template; a live page the manager did not make shows as itself.
TEST_F(ScreensManagerTest, ShowingATemplateShowsItsPageAndALivePageShowsItself) {
    ScreensManager* m = Manager();
    // These are the prototypes kept by the resource store. Showing one directly would put the
    // shared template itself on screen and change it for later copies.
    auto* menuTemplate = engine::Resources::Load<MenuScreen>("UI/MenuScreen");
    auto* popupTemplate = engine::Resources::Load<SettingsPopup>("UI/SettingsPopup");
    ASSERT_NE(menuTemplate, nullptr);
    ASSERT_NE(popupTemplate, nullptr);
    ASSERT_NE(menuTemplate->GetTransform()->Parent(), nullptr);

    ScreenBase* menu = m->ShowScreen(menuTemplate);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu, menuTemplate);
    EXPECT_EQ(menu, m->GetScreen<MenuScreen>());
    EXPECT_EQ(menu->GetTransform()->Parent(), m->ScreensTransform());
    EXPECT_EQ(m->CurrentScreen(), menu);
    EXPECT_TRUE(menu->IsActive());
    // The menu is already the current screen here, so the template leads back to the same page and
    // no second one is made.
    EXPECT_EQ(m->ShowScreen(menuTemplate), menu) << "one page per template";

    m->ShowPopup(popupTemplate);
    ASSERT_EQ(m->ShowedPopups().size(), 1u);
    EXPECT_NE(m->ShowedPopups()[0], popupTemplate);
    EXPECT_EQ(m->ShowedPopups()[0], m->GetScreen<SettingsPopup>());
    EXPECT_TRUE(m->ShowedPopups()[0]->IsActive());
    // Top bar, blocker, menu and settings popup make four.
    EXPECT_EQ(m->ExistedScreens().size(), 4u);

    // A page placed in the scene at the root, outside the manager.
    auto* loose = engine::Instantiate(popupTemplate);
    // A copy at the scene root that the manager knows nothing about.
    ASSERT_NE(loose, nullptr);
    m->ShowPopup(loose);
    ASSERT_EQ(m->ShowedPopups().size(), 2u);
    EXPECT_EQ(m->ShowedPopups()[1], loose);
    // The count is still 4: a foreign page is stacked and shown, but not added to the manager's
    // own pages.
    EXPECT_EQ(m->ExistedScreens().size(), 4u);
}

TEST_F(ScreensManagerTest, TheOldScreenStaysCurrentUntilItsHideCompletes) {
    ScreensManager* m = Manager();
    auto* menu = m->ShowScreen<MenuScreen>();
    menu->SetManualControlHideCallback(true);  // its hide runs until the page ends it
    auto record = std::make_shared<ScreenBaseShowInfo>();
    auto* game = m->ShowScreen<GameScreen>(record);
    ASSERT_NE(game, nullptr);
    // The new page has been made and returned but not shown, since it has to wait for the old one
    // to finish.
    EXPECT_FALSE(game->IsActive());
    EXPECT_EQ(m->CurrentScreen(), menu);
    EXPECT_TRUE(menu->IsHidePending());
    // Frames alone must not hand over the current screen. Only the completed hide does.
    app.RunFrames(3);
    EXPECT_EQ(m->CurrentScreen(), menu);
    // The hand-over happens inside this call, so the new page is current and shown with its record
    // right afterwards.
    menu->InvokeHideCallback();
    EXPECT_EQ(m->CurrentScreen(), game);
    EXPECT_TRUE(game->IsActive());
    EXPECT_EQ(game->ShowData(), record);
}

TEST_F(ScreensManagerTest, WhileAHideIsPendingTheLastShowWins) {
    ScreensManager* m = Manager();
    auto* menu = m->ShowScreen<MenuScreen>();
    menu->SetManualControlHideCallback(true);
    m->ShowScreen<GameScreen>();
    // Replaces the waiting GameScreen. Requests made during a hide are not queued, and only the
    // latest one is kept.
    auto* shop = m->ShowScreen<ShopScreen>();
    log.clear();
    menu->InvokeHideCallback();
    EXPECT_EQ(m->CurrentScreen(), shop);
    // The page object exists, because the request made it, but it was never initialized or shown.
    EXPECT_EQ(Count("GameScreen.Initialize"), 0);
    EXPECT_FALSE(m->GetScreen<GameScreen>()->IsActive());
}

TEST_F(ScreensManagerTest, AScreenDestroyedDuringItsHideDoesNotHoldLaterShows) {
    ScreensManager* m = Manager();
    auto* menu = m->ShowScreen<MenuScreen>();
    menu->SetManualControlHideCallback(true);
    m->ShowScreen<GameScreen>();
    // The pending hide can now never complete. The manager has to notice that the page is gone
    // instead of waiting for its callback.
    engine::Object::DestroyImmediate(menu->GetGameObject());
    auto* shop = m->ShowScreen<ShopScreen>();
    EXPECT_TRUE(shop->IsActive());
    EXPECT_EQ(m->CurrentScreen(), shop);
}

TEST_F(ScreensManagerTest, ShowingTheCurrentScreenAgainReshowsItAtTheEndOfTheFrame) {
    ScreensManager* m = Manager();
    auto* menu = m->ShowScreen<MenuScreen>();
    auto second = std::make_shared<ScreenBaseShowInfo>();
    log.clear();
    // The hide runs within this call and the show follows at the end of the frame, so a caller
    // gets back a page that is not visible yet.
    EXPECT_EQ(m->ShowScreen<MenuScreen>(second), menu);
    EXPECT_FALSE(menu->IsActive()) << "hidden at once";
    EXPECT_EQ(log, (Log{"MenuScreen.Hide", "MenuScreen.Hidden"}));
    app.Step();
    EXPECT_TRUE(menu->IsActive());
    EXPECT_EQ(m->CurrentScreen(), menu);
    EXPECT_EQ(menu->ShowData(), second);
    // The repeated show initializes the page once with the new record, and the first record is
    // gone.
    EXPECT_EQ(Count("MenuScreen.Initialize"), 1);
}

TEST_F(ScreensManagerTest, HidingTheScreenWaitingForTheEndOfTheFrameCancelsItsShow) {
    ScreensManager* m = Manager();
    auto* menu = m->ShowScreen<MenuScreen>();
    m->ShowScreen<MenuScreen>();
    // The page is already hidden at this point, so what this call has to do is drop the show that
    // is waiting for the end of the frame.
    m->HideScreen<MenuScreen>();
    app.Step();
    EXPECT_FALSE(menu->IsActive());
    EXPECT_EQ(m->CurrentScreen(), nullptr);
}

TEST_F(ScreensManagerTest, HideScreenClearsTheCurrentScreenAtOnce) {
    ScreensManager* m = Manager();
    auto* menu = m->ShowScreen<MenuScreen>();
    menu->SetManualControlHideCallback(true);
    m->HideScreen<MenuScreen>();
    // Unlike a change to another screen, where the old one stays current until it is hidden, a
    // plain hide clears the current screen before the page has finished.
    EXPECT_EQ(m->CurrentScreen(), nullptr);
    EXPECT_TRUE(menu->IsActive()) << "still hiding";
    bool called = false;
    // The callback must run even when there is nothing to hide, or a caller that continues in it
    // would hang.
    m->HideCurrentScreen([&] { called = true; });
    EXPECT_TRUE(called) << "no current screen: at once";
}

TEST_F(ScreensManagerTest, PopupStackKeepsItsOrderWhenAMiddleEntryCloses) {
    ScreensManager* m = Manager();
    m->ShowScreen<MenuScreen>();
    auto* settings = m->ShowPopup<SettingsPopup>();
    auto* reward = m->ShowPopup<RewardPopup>(std::make_shared<ScreenBaseShowInfo>());
    (void)reward;
    EXPECT_EQ(Stack(m), (std::vector<std::string>{"SettingsPopup", "RewardPopup"}));
    EXPECT_EQ(Siblings(m), (std::vector<std::string>{"MenuScreen", "SettingsPopup", "RewardPopup"}));

    // Already on the stack: brought to the front, neither initialized nor shown again.
    log.clear();
    auto ignored = std::make_shared<ScreenBaseShowInfo>();
    m->ShowPopup(settings, ignored);
    EXPECT_TRUE(log.empty());
    EXPECT_NE(settings->ShowData(), ignored);
    EXPECT_EQ(Stack(m), (std::vector<std::string>{"SettingsPopup", "RewardPopup"}));
    // Only the sibling order changes. The stack keeps SettingsPopup first, because it records when
    // a popup was opened and not which one is in front.
    EXPECT_EQ(Siblings(m), (std::vector<std::string>{"MenuScreen", "RewardPopup", "SettingsPopup"}));

    m->ShowPopup<ShopPopup>();
    // RewardPopup is the middle of three entries, so this shows that removal works by popup and
    // does not simply take the top.
    m->HidePopup<RewardPopup>();
    EXPECT_EQ(Stack(m), (std::vector<std::string>{"SettingsPopup", "ShopPopup"}));
    EXPECT_FALSE(m->GetScreen<RewardPopup>()->IsActive());
    EXPECT_EQ(Siblings(m).back(), "TopBarScreen") << "ShopPopup uses the top bar, which stays in front";

    m->HidePopup<RewardPopup>();  // not on the stack: ignored
    EXPECT_EQ(Stack(m).size(), 2u);
}

TEST_F(ScreensManagerTest, ClosePopupHidesThroughTheManager) {
    ScreensManager* m = Manager();
    auto* settings = m->ShowPopup<SettingsPopup>();
    // The popup closes itself, but the manager's stack has to be updated as well, or it would keep
    // listing a hidden popup.
    settings->ClosePopup();
    EXPECT_TRUE(m->ShowedPopups().empty());
    EXPECT_FALSE(settings->IsActive());
}

TEST_F(ScreensManagerTest, UniversalScreenSiblingRules) {
    ScreensManager* m = Manager();
    ScreenBase* topBar = m->UniversalScreen();
    // ShopScreen is one of the two linked pages that use the top bar.
    m->ShowScreen<ShopScreen>();
    EXPECT_TRUE(topBar->IsActive()) << "shown with a page that uses it";
    EXPECT_EQ(Siblings(m), (std::vector<std::string>{"ShopScreen", "TopBarScreen"}));
    m->ShowPopup<ShopPopup>();
    EXPECT_EQ(Siblings(m), (std::vector<std::string>{"ShopScreen", "ShopPopup", "TopBarScreen"}))
        << "a popup that uses it stays behind it";
    m->ShowPopup<SettingsPopup>();
    EXPECT_EQ(Siblings(m),
              (std::vector<std::string>{"ShopScreen", "ShopPopup", "TopBarScreen", "SettingsPopup"}))
        << "a popup that does not use it comes in front of it";
    // The popups are closed from the top down. ShopPopup also uses the bar, but so does the screen
    // below, so closing the popup must not hide it.
    m->HidePopup<SettingsPopup>();
    m->HidePopup<ShopPopup>();
    EXPECT_TRUE(topBar->IsActive()) << "the current screen still uses it";

    m->ShowScreen<MenuScreen>();
    EXPECT_FALSE(topBar->IsActive()) << "hidden with the screen that used it";
    // MenuScreen does not use the bar, so here the popup alone brings it up, and closing the popup
    // takes it away again.
    m->ShowPopup<ShopPopup>();
    EXPECT_TRUE(topBar->IsActive());
    m->HidePopup<ShopPopup>();
    EXPECT_FALSE(topBar->IsActive()) << "the last popup closed over a screen that does not use it";
}

TEST_F(ScreensManagerTest, BlockingIsNotCounted) {
    ScreensManager* m = Manager();
    PopupBase* blocker = m->Blocker();
    // Two blocks in a row put only one entry on the stack, and a single release undoes both.
    // Nested code cannot rely on matching pairs.
    m->BlockUi();
    m->BlockUi();
    EXPECT_TRUE(blocker->IsActive());
    EXPECT_EQ(Stack(m), (std::vector<std::string>{"UiBlocker"}));
    m->UnBlockUi();
    EXPECT_FALSE(blocker->IsActive());
    EXPECT_TRUE(m->ShowedPopups().empty());
    m->UnBlockUi();  // nothing to release
    EXPECT_TRUE(m->ShowedPopups().empty());
}

TEST_F(ScreensManagerTest, HidesUnblockUnlessTheirRecordSaysOtherwise) {
    struct Case {
        const char* name;
        ScreenHideRecord record;
        bool unblocked;
    };
    // An empty record and a record with default settings both release the block. It stays only
    // when ShouldUnBlockUiOnHide is set to false.
    const Case cases[] = {
        {"default record", std::nullopt, true},
        {"record that unblocks", ScreenBaseHideInfo{.ShouldHideWithAnimation = false}, true},
        {"record that keeps the block", ScreenBaseHideInfo{.ShouldUnBlockUiOnHide = false}, false},
    };
    ScreensManager* m = Manager();
    for (const Case& c : cases) {
        m->ShowPopup<SettingsPopup>();
        m->BlockUi();
        m->HidePopup<SettingsPopup>(c.record);
        EXPECT_EQ(m->Blocker()->IsActive(), !c.unblocked) << c.name;
        // The third case leaves the block on, so it is released here before the screen half of the
        // case starts.
        m->UnBlockUi();
        // HideScreen has cleared the current screen by the end of each case, so this is a fresh
        // show and not a repeated one.
        m->ShowScreen<MenuScreen>();
        m->BlockUi();
        m->HideScreen<MenuScreen>(c.record);
        EXPECT_EQ(m->Blocker()->IsActive(), !c.unblocked) << c.name << " (screen)";
        m->UnBlockUi();
    }
}

TEST_F(ScreensManagerTest, BlockingWithoutABlockerTemplateIsLogged) {
    ScreensManager* m = Manager(false);
    engine::LogCapture capture;
    m->BlockUi();
    EXPECT_TRUE(capture.Contains("Can't find screen UiBlocker"));
    // Nothing was blocked, so the release must do nothing and leave the stack empty.
    m->UnBlockUi();
    EXPECT_TRUE(m->ShowedPopups().empty());
}

TEST_F(ScreensManagerTest, APopupShownDuringItsOwnHideShowsWhenThatHideCompletes) {
    ScreensManager* m = Manager();
    auto* settings = m->ShowPopup<SettingsPopup>();
    settings->SetManualControlHideCallback(true);
    // The popup is still visible afterwards, since its hide waits for the manual callback.
    m->HidePopup<SettingsPopup>();
    EXPECT_TRUE(settings->IsActive());
    auto record = std::make_shared<ScreenBaseShowInfo>();
    m->ShowPopup(settings, record);
    // The popup is back on the stack at once, while its Initialize and Show wait until the running
    // hide is over.
    EXPECT_EQ(Stack(m), (std::vector<std::string>{"SettingsPopup"}));
    log.clear();
    settings->InvokeHideCallback();
    EXPECT_TRUE(settings->IsActive()) << "shown again once hidden";
    EXPECT_EQ(settings->ShowData(), record);
    // The old hide ends before the new record is applied, so the page never gets a new record in
    // the middle of hiding.
    EXPECT_EQ(log, (Log{"SettingsPopup.Hidden", "SettingsPopup.Initialize", "SettingsPopup.Show"}));

    // A hide asked meanwhile cancels that show.
    settings->SetManualControlHideCallback(true);
    // The first completed hide cleared the manual switch, so it was set again just above to hold
    // this hide open too.
    m->HidePopup<SettingsPopup>();
    m->ShowPopup<SettingsPopup>();
    // The last request wins: the popup asked for in between is taken off the stack and does not
    // come back when the hide completes.
    m->HidePopup<SettingsPopup>();
    settings->InvokeHideCallback();
    EXPECT_FALSE(settings->IsActive());
    EXPECT_TRUE(m->ShowedPopups().empty());
}

TEST_F(ScreensManagerTest, AHiddenUserInterfaceIsInvisibleButStillTakesInput) {
    ScreensManager* m = Manager();
    std::vector<bool> changes;
    m->OnUiActivityChanged.Subscribe([&](bool v) { changes.push_back(v); });
    auto* menu = m->ShowScreen<MenuScreen>();
    GameObject* buttonObject = ui::CreateUIObject("Play", menu->GetTransform());
    buttonObject->AddComponent<ui::Image>();
    auto* button = buttonObject->AddComponent<ui::Button>();
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });
    // Only the alpha of the main canvas group changes. Pages stay active and keep receiving
    // pointer input, so this is no replacement for BlockUi.
    m->SetIsUiActive(false);
    EXPECT_FALSE(m->IsUiActive());
    EXPECT_EQ(mainGroup->Alpha(), 0.0f);
    app.Step();
    events->ProcessPointer(0, ui::PointerPhase::Began, {540, 960});
    events->ProcessPointer(0, ui::PointerPhase::Ended, {540, 960});
    EXPECT_EQ(clicks, 1);
    m->SetIsUiActive(true);
    EXPECT_EQ(mainGroup->Alpha(), 1.0f);
    // Each change of the state is reported once, in order, with the new value.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ScreensManagerTest, EventSystemSwitchTurnsInputOff) {
    ScreensManager* m = Manager();
    // Input is switched through the active state of the whole event system object, so nothing gets
    // pointer events while it is off.
    m->SetActiveEventSystem(false);
    EXPECT_FALSE(events->GetGameObject()->ActiveSelf());
    m->SetActiveEventSystem(true);
    EXPECT_TRUE(events->GetGameObject()->ActiveSelf());
}

TEST_F(ScreensManagerTest, AnEmptyFpsCounterLinkDoesNothing) {
    ScreensManager* m = Manager();
    // The link to the counter page was left empty by the fixture, so switching it on must not make
    // a page.
    const std::size_t pages = m->ExistedScreens().size();
    m->SetIsFpsCounterAvailable(true);
    EXPECT_EQ(m->ExistedScreens().size(), pages);
}

TEST_F(ScreensManagerTest, FpsCounterIsMadeOnceShownAndSwitchedButNeverCurrentOrStacked) {
    ScreensManager* m = Manager();
    // Number 20 is the template written with an inverse label. It is not among the listed pages.
    m->fpsCounterAsset = ResourceAssetLink(GuidOf(20));
    const std::size_t pages = m->ExistedScreens().size();
    m->SetIsFpsCounterAvailable(true);
    ASSERT_EQ(m->ExistedScreens().size(), pages + 1);
    // The newest page is the last in the list.
    auto* fps = dynamic_cast<FpsCounterScreen*>(m->ExistedScreens().back().Get());
    ASSERT_NE(fps, nullptr);
    EXPECT_TRUE(fps->IsActive());
    EXPECT_EQ(fps->ShowData(), nullptr) << "shown without Initialize";
    EXPECT_EQ(m->CurrentScreen(), nullptr);
    EXPECT_TRUE(m->ShowedPopups().empty());
    GameObject* label = fps->_switchableUiElement->GetGameObject();
    // The page passes on true, the inverse flag turns it into false, and FpsLabel deactivates its
    // object.
    EXPECT_FALSE(label->ActiveSelf()) << "inverse: on hides it";
    m->SetIsFpsCounterAvailable(false);
    EXPECT_TRUE(label->ActiveSelf());
    // Switching off only changes the label and reuses the page made before.
    EXPECT_EQ(m->ExistedScreens().size(), pages + 1);
}

TEST_F(ScreensManagerTest, PreloadingMakesEveryListedPageOnce) {
    ScreensManager* m = Manager();
    // Made before the preload starts, so the preload has to skip it and not add a second one.
    m->GetScreen<GameScreen>();
    m->LoadAllScreensAsync();
    // The loading is spread over time, so the test lets ten seconds of frames pass before
    // counting.
    Seconds(10.0f);
    std::vector<std::string> names;
    for (const auto& ref : m->ExistedScreens())
        names.push_back(ref->GetGameObject()->Name());
    EXPECT_EQ(std::count(names.begin(), names.end(), "GameScreen"), 1);
    for (const char* page : {"MenuScreen", "ShopScreen", "SettingsPopup", "RewardPopup", "ShopPopup"})
        EXPECT_EQ(std::count(names.begin(), names.end(), page), 1) << page;
}

}  // namespace
