// The loading stage: the splash, the loading screen, the first-stage steps, the main scene
// loaded additively and handed over, and the loading scene unloaded at the end. The scenes,
// step lists and the loading-screen template are written into a throw-away project folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UI.h"
#include "game/core/CoreTypes.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/loading/CommonGameLoadingScreen.h"
#include "game/core/loading/LoadingGameEntryPoint.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/screens/tweens/FadeUiTweenSettings.h"
#include "game/core/startup/GameManager.h"
#include "support/ProjectFolder.h"

using engine::GameObject;
using GameLoading::CommonGameLoadingScreen;
using GameLoading::LoadingGameEntryPoint;
using nlohmann::json;

namespace {
// The template, the guid list and the entry point's asset reference all carry this value and have
// to agree, or the loading screen cannot be found.
constexpr const char* kLoadingScreenGuid = "0123456789abcdef0123456789abcd01";
constexpr float kEps = 1e-4f;

// A global, because the prefab loader creates the recording element and the test has no chance to
// hand it a list. It is null outside a test, and values given then are dropped.
std::vector<float>* gApplied = nullptr;

// A progress display that writes down what it is given.
class RecordingProgressElement : public Quorvin::ProgressUiElementBase {
public:
    void ApplyProgress(float progress) override {
        if (gApplied) gApplied->push_back(progress);
    }
    void Serialize(engine::Archive&) {}
};

// A progress source under the test's control.
class FakeController : public engine::MonoBehaviour, public GameLoading::ILoadingGameController {
public:
    // Raised directly by the test in place of real loading steps.
    engine::Event<float> progress;
    engine::EventToken AddOnGameLoading(const engine::Trackable* owner,
                                        std::function<void(float)> h) override {
        // The subscription is tied to its owner, so it can end together with the screen that made
        // it.
        return progress.Subscribe(owner, std::move(h));
    }
    void RemoveOnGameLoading(engine::EventToken token) override { progress.Unsubscribe(token); }
    // Scene loading plays no part here: the handler is dropped, and the token 0 matches a removal
    // that does nothing.
    engine::EventToken AddOnSceneLoaded(const engine::Trackable*, std::function<void()>) override {
        return 0;
    }
    void RemoveOnSceneLoaded(engine::EventToken) override {}
};

// Builds the asset of one step. The weight sets its share of the stage's progress, and the delay
// is in milliseconds, with -1 finishing at once.
json Step(const std::string& name, float weight, int delayMs) {
    return {{"$type", "DummyGameInitializeEntity"},
            {"_name", name},
            {"_weight", weight},
            {"_dummyDelay", delayMs}};
}

// Writes the parts that stay the same for all tests in SetUp; the main steps and the loading scene
// are written by the tests that need them, before the scene is loaded.
class LoadingStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        engine::Screen::UpdateSize(1080, 1920);
        // The types have to be registered before any scene or prefab is read, since the loader
        // finds them by the $type names in the files.
        Quorvin::RegisterCoreTypes();
        engine::RegisterEngineComponents();
        engine::ComponentRegistry::Register<RecordingProgressElement>();
        engine::ComponentRegistry::Register<FakeController>();
        // Drops a map left over from an earlier test, which would belong to another project
        // folder.
        Quorvin::GuidMapper::Reset();
        gApplied = &applied;
        // The screens manager brings the event system that the loading stage switches.
        project.Write("Resources/Prefabs/ScreensManager.prefab.json", json::parse(R"({"root": {
            "components": [{"$type": "ScreensManager", "eventSystem": {"$ref": 5}}],
            "children": [{"$id": 5, "name": "EventSystem", "components": [{"$type": "EventSystem"}]}]}})"));
        // The screen refers to its progress element by $id 3, which is defined further down in the
        // child, so references may point forward in the file.
        project.Write("Resources/UI/LoadingScreen.prefab.json",
                      json::parse(std::string(R"({"$guid": ")") + kLoadingScreenGuid + R"(", "root": {
            "components": [{"$type": "RectTransform"}, {"$type": "Canvas", "$id": 2},
                           {"$type": "CommonGameLoadingScreen", "screenCanvas": {"$ref": 2},
                            "_progressElements": [{"$ref": 3}]}],
            "children": [{"name": "Bar", "components": [{"$type": "RectTransform"},
                                                         {"$type": "RecordingProgressElement", "$id": 3}]}]}})"));
        // An entry is the guid followed directly by the path, with no separator, and ends with a
        // line break.
        project.WriteGuids(std::string(kLoadingScreenGuid) + "assets/Resources/UI/LoadingScreen.prefab\n");
        // Weights 1 and 3 split the first stage's 0.1 of the whole: First1 brings progress to
        // 0.025 at once, First3 to 0.1 after 50 ms.
        project.Write("Resources/Startup/First1.asset.json", Step("First1", 1, -1));
        project.Write("Resources/Startup/First3.asset.json", Step("First3", 3, 50));
        project.Write(
            "Resources/Startup/FirstSteps.asset.json",
            {{"$type", "GameInitializeSettings"},
             {"InitializeEntities", {{{"$path", "Startup/First1"}}, {{"$path", "Startup/First3"}}}}});
        // Names Startup/MainSteps, which does not exist until WriteMainSteps has run.
        project.Write("Scenes/Main.scene.json",
                      json::parse(R"({"roots": [{"name": "GameManager", "components": [
            {"$type": "GameManager", "_isLogAvailable": true, "_initializeSettings": [{"$path": "Startup/MainSteps"}]}]}]})"));
        // The order gives the scene indices: 0 is the loading scene, 1 the main scene that
        // _nextSceneIndex asks for.
        project.Write("SceneList.json",
                      {{"scenes", {"Scenes/Loading.scene.json", "Scenes/Main.scene.json"}}});
    }
    // The list belongs to the fixture, so the global pointer to it is cleared before the fixture
    // goes away.
    void TearDown() override {
        gApplied = nullptr;
        Quorvin::GuidMapper::Reset();
        engine::Screen::Reset();
    }

    // Equal weights give both steps the same share of the main scene's part. Calling it again
    // overwrites the files, so each case can bring its own delays.
    void WriteMainSteps(int delayA, int delayB) {
        project.Write("Resources/Startup/MainA.asset.json", Step("MainA", 2, delayA));
        project.Write("Resources/Startup/MainB.asset.json", Step("MainB", 2, delayB));
        project.Write("Resources/Startup/MainSteps.asset.json",
                      {{"$type", "GameInitializeSettings"},
                       {"InitializeEntities", {{{"$path", "Startup/MainA"}}, {{"$path", "Startup/MainB"}}}}});
    }
    // The loading scene: its entry point (no splash unless `splash`), a canvas for the loading
    // screen and an audio listener.
    void WriteLoadingScene(const std::string& screenGuid) {
        // The references 21 and 11 name components in the other two roots by their $id. The guid
        // is written as given, so passing one that is not in the guid list gives a scene whose
        // loading screen cannot load.
        json entry = {{"$type", "LoadingGameEntryPoint"},
                      {"_isLogAvailable", true},
                      {"_initializeSettings", {{{"$path", "Startup/FirstSteps"}}}},
                      {"_canvas", {{"$ref", 21}}},
                      {"_currentAudioListener", {{"$ref", 11}}},
                      {"_nextSceneIndex", 1},
                      {"_loadingScreenAsset", {{"AssetGuid", screenGuid}}}};
        json scene = {
            {"roots",
             {{{"name", "LoadingGameEntryPoint"}, {"components", {entry}}},
              {{"name", "LoadingCamera"}, {"components", {{{"$type", "AudioListener"}, {"$id", 11}}}}},
              {{"name", "LoadingCanvas"},
               {"components", {{{"$type", "RectTransform"}}, {{"$type", "Canvas"}, {"$id", 21}}}}}}}};
        project.Write("Scenes/Loading.scene.json", scene);
    }

    test::ProjectFolder project;
    std::vector<float> applied;
};

// Equal neighbours are allowed, and an empty list passes too, so callers check separately that
// something was recorded.
bool NeverGoesBack(const std::vector<float>& values) {
    return std::is_sorted(values.begin(), values.end());
}

// Compares within kEps, since the values are sums of weighted float shares.
bool Contains(const std::vector<float>& values, float v) {
    return std::any_of(values.begin(), values.end(), [v](float x) { return std::fabs(x - v) < kEps; });
}
}  // namespace

TEST_F(LoadingStageTest, ProgressRunsOverBothStagesAndTheLoadingSceneGoesAtTheEnd) {
    const struct {
        const char* name;
        int delayA, delayB;  // milliseconds of the two main-scene steps; -1 finishes at once
        bool withTemplate;
    } cases[] = {
        {"main steps take time", -1, 100, true},
        {"every main step finishes at once", -1, -1, true},
        {"the loading-screen template is missing", 100, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        applied.clear();
        WriteMainSteps(c.delayA, c.delayB);
        // The second guid is not in the guid list, which makes the template fail to load while the
        // scene itself stays valid.
        WriteLoadingScene(c.withTemplate ? kLoadingScreenGuid : "0123456789abcdef0123456789abcdef");
        engine::Application app;
        engine::LogCapture log;

        std::vector<float> trace;
        // Stays at -1 if the main scene is never activated or comes before any progress, and then
        // fails the 0.19 check below.
        float progressAtActivation = -1.0f;
        GameObject* events = nullptr;
        // The input flag starts as true, so the check for false also fails when the main scene's
        // event never fires.
        bool mainDone = false, inputOnWhenMainDone = true;
        // Subscribed before the first scene loads. The handler runs for every loaded scene, so it
        // skips all but Main and attaches to the game manager there before its steps have
        // finished.
        app.Scenes().SceneLoaded.Subscribe([&](engine::Scene* s) {
            if (s->Name() != "Main") return;
            if (!trace.empty()) progressAtActivation = trace.back();
            for (GameObject* root : s->GetRootGameObjects())
                if (auto* manager = root->GetComponent<Quorvin::GameManager>())
                    manager->OnLoadedEvent.Subscribe([&] {
                        mainDone = true;
                        // Read inside the event itself: at that moment input must still be off,
                        // and it comes back on only afterwards.
                        inputOnWhenMainDone = events && events->ActiveSelf();
                    });
        });
        ASSERT_NE(engine::SceneLoader::LoadScene(0), nullptr);
        auto* entry = GameObject::Find("LoadingGameEntryPoint")->GetComponent<LoadingGameEntryPoint>();
        ASSERT_NE(entry, nullptr);
        // Subscribed after the scene is loaded but before the first step. The trace must still
        // begin with 0, so the first report may not be sent any earlier.
        entry->OnGameLoading.Subscribe([&](float p) { trace.push_back(p); });
        Quorvin::ScreensManager* screens = Quorvin::ScreensManager::Instance();
        ASSERT_NE(screens, nullptr);
        events = screens->eventSystem.Get();
        ASSERT_NE(events, nullptr);

        bool handedOver = false;
        int inputOnWhileMainRuns = 0;
        entry->OnSceneLoaded.Subscribe([&] { handedOver = true; });
        // Both ends are awaited, because the last main step and the unloading of the loading scene
        // need not fall in the same frame. 120 frames are 2 s, far above the 250 ms of the longest
        // case, so a stuck load ends the loop and fails below.
        for (int frame = 0; frame < 120 && !(mainDone && !app.Scenes().GetSceneByName("Loading")); ++frame) {
            app.Step();
            // Looks once after each frame, beginning with the frame of the hand-over.
            if (handedOver && !mainDone && events->ActiveSelf()) ++inputOnWhileMainRuns;
        }
        EXPECT_TRUE(handedOver);
        EXPECT_TRUE(mainDone);
        // Off from the hand-over until the last main step has finished, then on again.
        EXPECT_EQ(inputOnWhileMainRuns, 0);
        EXPECT_FALSE(inputOnWhenMainDone);
        EXPECT_TRUE(events->ActiveSelf());

        ASSERT_FALSE(trace.empty());
        EXPECT_TRUE(NeverGoesBack(trace));
        EXPECT_FLOAT_EQ(trace.front(), 0.0f);
        // A quarter of the first stage's share: 1/4 of 0.1.
        EXPECT_TRUE(Contains(trace, 0.025f));  // the weight-1 step of four
        EXPECT_TRUE(Contains(trace, 0.1f));    // the first stage done
        EXPECT_TRUE(Contains(trace, 0.2f));    // the main scene loaded
        EXPECT_NEAR(trace.back(), 1.0f, kEps);
        // Activation waits for the load to report 0.9: 0.1 + 0.9 of the 0.1 share.
        EXPECT_GE(progressAtActivation, 0.19f - kEps);

        // The loading scene and what was in it are gone; the entry point stays for the run.
        EXPECT_EQ(app.Scenes().GetSceneByName("Loading"), nullptr);
        EXPECT_EQ(GameObject::Find("LoadingCanvas"), nullptr);
        // The same object as before the unload, so the pointer taken at the start is still valid
        // here.
        EXPECT_EQ(LoadingGameEntryPoint::Instance(), entry);
        EXPECT_EQ(app.Scenes().GetActiveScene()->Name(), "Main");
        EXPECT_TRUE(log.Contains("Main scene loaded for time:"));

        if (c.withTemplate) {
            EXPECT_TRUE(NeverGoesBack(applied));
            ASSERT_FALSE(applied.empty());
            EXPECT_FLOAT_EQ(applied.front(), 0.0f);
            EXPECT_NEAR(applied.back(), 1.0f, kEps);
        } else {
            // Loading runs to the end without the screen: the progress checks above hold in this
            // case as well, but no display receives a value.
            EXPECT_TRUE(applied.empty());
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the loading screen template did not load"));
        }
    }
}

TEST_F(LoadingStageTest, TheBackgroundIsTheEntryNearestToTheScreenShape) {
    const struct {
        int width, height;
        std::vector<float> ratios;
        int expected;
    } cases[] = {
        {1080, 2340, {1.5f, 2.0f, 2.2f}, 2},  // 2.1667 is nearest to 2.2
        {1000, 2000, {1.5f, 2.5f}, 0},        // equally near: the first
        {1080, 1920, {}, -1},                 // no entries: no picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        engine::Application app;
        engine::LogCapture log;
        engine::Screen::UpdateSize(c.width, c.height);
        GameObject* g = GameObject::Create("LoadingGameEntryPoint");
        // Inactive while the fields are filled in, so the entry point starts with the sprite list
        // and scene index already set.
        g->SetActive(false);
        auto* entry = g->AddComponent<LoadingGameEntryPoint>();
        for (float r : c.ratios) {
            GameLoading::LoadingSpriteData data;
            data.AspectRatio = r;
            entry->_loadingSpriteDatas.push_back(std::move(data));
        }
        entry->_nextSceneIndex = 7;  // no main scene: only the first part runs
        g->SetActive(true);
        // Without a splash there is nothing to wait for, and a few frames are enough for the
        // choice to be made.
        app.RunFrames(3);
        // Compares addresses: the entry point hands out a pointer into its own list, so the list
        // must not grow once the picture is chosen.
        if (c.expected < 0)
            EXPECT_EQ(entry->LoadingSprite(), nullptr);
        else
            EXPECT_EQ(entry->LoadingSprite(), &entry->_loadingSpriteDatas[c.expected]);
    }
}

TEST_F(LoadingStageTest, TheSplashStartsTheLoadsHalfWayAndTheLoadingScreenWhenItEnds) {
    WriteMainSteps(-1, -1);
    engine::Application app;
    // Installed before the splash is activated, since its fade needs the tween system to run.
    engine::TweenSystem::Install(app);
    engine::LogCapture log;
    // A splash whose sequence is one fade of one second.
    GameObject* splashObject = engine::ui::CreateUIObject("Splash");
    auto* splashCanvas = splashObject->AddComponent<engine::ui::Canvas>();
    auto* splash = splashObject->AddComponent<GameLoading::CommonGameSplashScreen>();
    splash->SetScreenCanvas(splashCanvas);
    GameObject* logo = engine::ui::CreateUIObject("Logo", splashObject->GetTransform());
    auto* element = logo->AddComponent<Quorvin::DynamicUiElement>();
    auto fade = std::make_unique<Quorvin::FadeUiTweenSettings>();
    fade->Duration = 1.0f;
    element->AnimationsSettings().push_back(std::move(fade));
    auto* sequence = splashObject->AddComponent<Quorvin::DynamicUiElementsSequence>();
    // A start offset of 0 and a single fade of 1 s make the whole sequence, and with it the
    // splash, last 1 s or 60 frames.
    sequence->SequenceInfo().ElementInfos.push_back({element, 0.0f, Quorvin::TweenSequenceType::Parallel});
    splash->_showLoadingDynamicElements = sequence;

    GameObject* canvasObject = engine::ui::CreateUIObject("LoadingCanvas");
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    GameObject* g = GameObject::Create("LoadingGameEntryPoint");
    g->SetActive(false);
    auto* entry = g->AddComponent<LoadingGameEntryPoint>();
    entry->_splashScreen = splash;
    entry->_canvas = canvas;
    entry->_loadingScreenAsset.AssetGuid = kLoadingScreenGuid;
    // One blank entry is enough: the chosen picture turning non-null marks the moment when the
    // loads start.
    entry->_loadingSpriteDatas.emplace_back();
    entry->_nextSceneIndex = 7;  // no main scene: the loading scene stays
    g->SetActive(true);
    EXPECT_FLOAT_EQ(splash->Duration(), 1.0f);

    app.RunFrames(20);  // a third of the splash
    EXPECT_TRUE(splash->IsActive());
    EXPECT_EQ(entry->LoadingSprite(), nullptr);  // nothing chosen before half-way
    // Frame 40, about 0.67 s: past the half-way mark at frame 30, but before the end at frame 60.
    // The picture is chosen and the loading screen does not exist yet.
    app.RunFrames(20);
    EXPECT_NE(entry->LoadingSprite(), nullptr);
    EXPECT_EQ(entry->LoadingScreen(), nullptr);
    // Frame 70: the splash has ended, so it is hidden and the loading screen has been created
    // under the canvas and shown.
    app.RunFrames(30);  // past the end of the splash
    EXPECT_FALSE(splash->IsActive());
    ASSERT_NE(entry->LoadingScreen(), nullptr);
    EXPECT_TRUE(entry->LoadingScreen()->IsActive());
    EXPECT_EQ(entry->LoadingScreen()->GetTransform()->Parent(), canvas->GetTransform());
}

// Works on a hand-built screen with a fake controller, so each progress value can be sent in any
// order, even backwards.
TEST_F(LoadingStageTest, TheLoadingScreenShowsOnlyRisingProgressAndItsBackground) {
    engine::Application app;
    GameObject* c = GameObject::Create("Controller");
    auto* controller = c->AddComponent<FakeController>();
    GameObject* page = engine::ui::CreateUIObject("LoadingScreen");
    auto* canvas = page->AddComponent<engine::ui::Canvas>();
    auto* screen = page->AddComponent<CommonGameLoadingScreen>();
    screen->SetScreenCanvas(canvas);
    GameObject* bar = engine::ui::CreateUIObject("Bar", page->GetTransform());
    screen->_progressElements.emplace_back(bar->AddComponent<RecordingProgressElement>());
    GameObject* back = engine::ui::CreateUIObject("Background", page->GetTransform());
    auto* image = back->AddComponent<engine::ui::Image>();
    screen->_loadingSprite = image;

    auto info = std::make_shared<GameLoading::CommonGameLoadingScreenShowInfo>();
    info->LoadingGameController = controller;
    info->LoadingSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 8));
    // The screen is created, then given its info, then shown. The background is already in place
    // after Initialize, before the screen appears.
    screen->Create();
    screen->Initialize(info);
    EXPECT_EQ(image->GetSprite(), info->LoadingSprite);
    screen->Show();
    // 0.2, the second 0.3 and 0.0 do not exceed the highest value so far and are dropped. The 0 at
    // the head of the expected list comes from the screen itself, before anything is raised.
    for (float p : {0.3f, 0.2f, 0.3f, 0.5f, 0.0f, 1.0f})
        controller->progress.Raise(p);
    EXPECT_EQ(applied, (std::vector<float>{0.0f, 0.3f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(screen->CurrentProgress(), 1.0f);

    // Destroyed with the loading scene, it no longer listens.
    engine::Object::DestroyImmediate(page);
    EXPECT_FALSE(controller->progress.HasSubscribers());
    // 2.0 is above the last value shown and would pass the rising check, so an unchanged count
    // proves that the screen has stopped listening.
    controller->progress.Raise(2.0f);
    EXPECT_EQ(applied.size(), 4u);
}
