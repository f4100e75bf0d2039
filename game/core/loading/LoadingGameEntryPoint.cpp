/*
 * Drives start-up from the splash to the unloading of the loading scene. The splash callback runs
 * StartLoadGame; the end of its steps raises OnLoadedEvent, which leads through InitializeOnLoaded
 * to LoadGame, and the GameManager's own event then reaches MainOnOnLoadedEvent. Both step stages
 * and the scene load add to the same _currentGameLoadProgress, and _progressPerWeight is worked
 * out anew for each stage. StartResourcesLoading creates the tasks that StartLoadGame awaits, so
 * it has to run first.
 */
#include "game/core/loading/LoadingGameEntryPoint.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/services/DelayManager.h"
#include "game/core/startup/GameManager.h"

namespace GameLoading {

namespace {
float RealNow() {
    return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

// The scene if it is still loaded (it may have been unloaded by someone else meanwhile).
engine::Scene* LoadedScene(engine::Scene* scene, int handle) {
    engine::Application* app = engine::Application::Current();
    if (!app || !scene) return nullptr;
    engine::SceneManager& scenes = app->Scenes();
    // The stored pointer is only compared, not followed, since its scene may be gone. The handle
    // tells the remembered scene from a newer one that happens to have the same address.
    for (int i = 0; i < scenes.SceneCount(); ++i)
        if (engine::Scene* s = scenes.GetSceneAt(i); s == scene && s->Handle() == handle) return s;
    return nullptr;
}

void SetUiInputActive(bool isActive) {
    if (Quorvin::ScreensManager* screens = Quorvin::ScreensManager::Instance())
        screens->SetActiveEventSystem(isActive);
}
}  // namespace

engine::EventToken LoadingGameEntryPoint::AddOnGameLoading(const engine::Trackable* owner,
                                                           std::function<void(float)> handler) {
    return OnGameLoading.Subscribe(owner, std::move(handler));
}

void LoadingGameEntryPoint::RemoveOnGameLoading(engine::EventToken token) {
    OnGameLoading.Unsubscribe(token);
}

engine::EventToken LoadingGameEntryPoint::AddOnSceneLoaded(const engine::Trackable* owner,
                                                           std::function<void()> handler) {
    return OnSceneLoaded.Subscribe(owner, std::move(handler));
}

void LoadingGameEntryPoint::RemoveOnSceneLoaded(engine::EventToken token) {
    OnSceneLoaded.Unsubscribe(token);
}

void LoadingGameEntryPoint::Refresh() {
    for (LoadingSpriteData& data : _loadingSpriteDatas)
        data.Refresh();
}

void LoadingGameEntryPoint::SetCurrentGameLoadProgress(float progress) {
    _currentGameLoadProgress = progress;
    OnGameLoading.Raise(progress);
}

void LoadingGameEntryPoint::Awake() {
    GameEntryPointBase<LoadingGameEntryPoint>::Awake();
    _loadingTimeStart = RealNow();
    if (CommonGameSplashScreen* splash = _splashScreen.Get()) splash->Create();
}

void LoadingGameEntryPoint::Start() {
    GameEntryPointBase<LoadingGameEntryPoint>::Start();
    CommonGameSplashScreen* splash = _splashScreen.Get();
    if (!splash) {
        engine::Log::Warning(std::string(Tag) +
                             "the loading scene has no splash screen; loading starts at once");
        SetCurrentGameLoadProgress(0.0f);
        StartCoroutine(StartLoadGame());
        return;
    }
    auto info = std::make_shared<CommonGameSplashScreenShowInfo>();
    info->ShouldShowWithAnimation = true;
    engine::LifeWeak alive = Lifetime();
    info->SplashCallback = [this, alive] {
        if (!alive.expired()) StartCoroutine(StartLoadGame());
    };
    splash->Initialize(info);
    splash->Show();
    // A 3-second splash starts the loads after 1.5 seconds. Without a sequence the callback has
    // already run inside Show, so the loads may have begun by now, which is why the flag is tested
    // next.
    const float halfSplash = splash->Duration() * 0.5f;
    if (!_resourcesLoadingStarted) {
        if (Quorvin::DelayManager* delays = Quorvin::DelayManager::Instance())
            delays->ExecuteInTimeUnscaled(
                halfSplash, [this] { StartResourcesLoading(); }, this);
        else
            StartResourcesLoading();
    }
    SetCurrentGameLoadProgress(0.0f);
}

void LoadingGameEntryPoint::StartResourcesLoading() {
    // Both the half-way delay and StartLoadGame call this; whichever comes first does the work,
    // and the other must not replace tasks that are already being awaited.
    if (_resourcesLoadingStarted) return;
    _resourcesLoadingStarted = true;

    // An empty or unloadable link completes at once, with nothing loaded.
    _loadingScreenTask = _loadingScreenAsset.LoadAsyncTask();

    // Height over width, as in AspectRatio. The cast comes before the division because whole
    // numbers would turn 1920 / 1080 into 1 instead of 1.78. A width of 0 gives 0 rather than a
    // division by zero.
    const float screenRatio = engine::Screen::Width() > 0
                                  ? static_cast<float>(engine::Screen::Height()) / engine::Screen::Width()
                                  : 0.0f;
    _loadingSprite = LoadingSpriteData::FindNearest(_loadingSpriteDatas, screenRatio);
    if (_loadingSprite < 0) {
        // Already completed, so the await in StartLoadGame passes straight through when there is
        // no background entry.
        _loadingSpriteTask = engine::Task<>::Completed();
        return;
    }
    // Pictures load at once in the engine; the load is put off a frame so the splash keeps moving.
    engine::TaskCompletionSource<> spriteLoaded;
    _loadingSpriteTask = spriteLoaded.GetTask();
    auto load = [this, spriteLoaded]() mutable {
        const Quorvin::ResourceAssetLink& link = _loadingSpriteDatas[_loadingSprite].SpriteAsset;
        const std::string path = link.ResourcePath();
        if (!path.empty()) _loadedSprite = engine::Resources::Load<engine::Sprite>(path);
        if (!_loadedSprite)
            engine::Log::Warning(std::string(Tag) + "the loading background " + link.AssetGuid +
                                 " could not be loaded; the loading screen shows none");
        // Reached after a failed load too; otherwise StartLoadGame would wait for the picture
        // forever.
        spriteLoaded.TrySetResult();
    };
    if (Quorvin::DelayManager* delays = Quorvin::DelayManager::Instance())
        delays->ExecuteInOneFrame(load, this);
    else
        load();
}

engine::Routine LoadingGameEntryPoint::StartLoadGame() {
    if (_loadGameStarted) co_return;
    _loadGameStarted = true;
    // A splash shorter than a frame ends before its half-way call.
    StartResourcesLoading();
    // Both waits come before CreateScreen, which reads the loaded template and _loadedSprite
    // without checking whether their loads have ended.
    co_await _loadingScreenTask;
    co_await _loadingSpriteTask;

    if (Instance() != this)
        engine::Log::Error(std::string(Tag) + "the entry point is not the scene object \"" +
                           engine::TypeName<LoadingGameEntryPoint>() + "\"; loading goes on with it");
    CreateScreen();
    if (engine::Application* app = engine::Application::Current()) {
        // Taken while the loading scene is still the active one. LoadGame makes the main scene
        // active later, and MainOnOnLoadedEvent needs this scene and its handle to unload the
        // right one.
        _currentScene = app->Scenes().GetActiveScene();
        _currentSceneHandle = _currentScene ? _currentScene->Handle() : 0;
    }
    // Subscribed before StartLoading, so the event is not missed if the steps finish at once.
    OnLoadedEvent.Subscribe(this, [this] { InitializeOnLoaded(); });
    // Spreads the first stage's share over the total step weight. From 0 to 0.1 with a total of 4,
    // one unit is worth 0.025 and a step of weight 2 adds 0.05. A total of 0 gives 0 instead of
    // dividing by it.
    _progressPerWeight = LoadingWeight() > 0.0f
                             ? (_initializeSceneProgress - _currentGameLoadProgress) / LoadingWeight()
                             : 0.0f;
    // Adds the real seconds since Awake, which cover the splash and the waits for the template and
    // picture.
    LoadingTimeOffset += RealNow() - _loadingTimeStart;
    StartLoading([this](GameInitializeEntityBase* step) { EntityFinishLoading(step); });
}

void LoadingGameEntryPoint::CreateScreen() {
    auto* original = _loadingScreenAsset.GetLoadedAssetAs<CommonGameLoadingScreen>();
    if (!original) {
        engine::Log::Warning(std::string(Tag) +
                             "the loading screen template did not load; loading goes on without it");
        return;
    }
    engine::ui::Canvas* canvas = _canvas.Get();
    engine::Transform* parent = canvas ? canvas->GetTransform() : nullptr;
    engine::GameObject* copy = engine::Instantiate(original->GetGameObject(), parent);
    CommonGameLoadingScreen* screen = copy ? copy->GetComponent<CommonGameLoadingScreen>() : nullptr;
    if (!screen) return;
    _loadingScreen = screen;
    auto info = std::make_shared<CommonGameLoadingScreenShowInfo>();
    info->LoadingGameController = this;
    info->LoadingSprite = _loadedSprite;
    // Initialize resets the shown value and subscribes to this object, then Show displays 0. All
    // of it happens before StartLoading, so the screen is listening when the first step reports.
    screen->Create();
    screen->Initialize(info);
    screen->Show();
}

// Serves the steps of both stages, with the _progressPerWeight of the stage that is running. A
// null step adds nothing but still raises OnGameLoading.
void LoadingGameEntryPoint::EntityFinishLoading(GameInitializeEntityBase* step) {
    SetCurrentGameLoadProgress(_currentGameLoadProgress +
                               _progressPerWeight * (step ? step->Weight() : 0.0f));
}

void LoadingGameEntryPoint::InitializeOnLoaded() {
    StartCoroutine(LoadGame());
}

engine::Routine LoadingGameEntryPoint::LoadGame() {
    co_await engine::NextFrame{};
    const float loadStart = RealNow();
    float lastOperationProgress = 0.0f;
    // Subscribed before the load begins, so a start event raised while the scene comes up finds
    // the handler. The handler discards what Instance returns.
    Quorvin::GameManager::OnStartEvent().Subscribe(this, [] { Quorvin::GameManager::Instance(); });
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneLoader::LoadSceneAsync(_nextSceneIndex, engine::LoadSceneMode::Additive);
    if (!operation) {
        engine::Log::Error(
            engine::Format("{0}the main scene (build index {1}) cannot be loaded; loading stops",
                           std::string(Tag), _nextSceneIndex));
        co_return;
    }
    operation->SetAllowSceneActivation(false);
    while (!operation->IsDone()) {
        const float operationProgress = operation->Progress();
        // Adds only what is new since the last pass. With a share of 0.1, a load going from 0.5 to
        // 0.9 adds 0.04.
        SetCurrentGameLoadProgress(_currentGameLoadProgress +
                                   _sceneLoadingProgress * (operationProgress - lastOperationProgress));
        lastOperationProgress = operationProgress;
        // Has to happen inside the loop, because a load whose activation is held back does not
        // complete. The second condition keeps the switch from being repeated each frame.
        if (operationProgress >= 0.9f && !operation->AllowSceneActivation())
            operation->SetAllowSceneActivation(true);
        co_await engine::NextFrame{};
    }

    // The loading scene stays loaded during the second stage, so its listener would otherwise
    // remain on beside any listener of the main scene.
    if (engine::AudioListener* listener = _currentAudioListener.Get()) listener->SetEnabled(false);
    // Pays out the part of the share the loop did not see. If the last reading was 0.9 and the
    // share is 0.1, this adds the remaining 0.01; after a reading of 1 it adds nothing.
    SetCurrentGameLoadProgress(_currentGameLoadProgress +
                               _sceneLoadingProgress *
                                   (1.0f - std::clamp(lastOperationProgress, 0.0f, 1.0f)));
    if (engine::Application* app = engine::Application::Current())
        if (engine::Scene* main = app->Scenes().GetSceneByBuildIndex(_nextSceneIndex))
            app->Scenes().SetActiveScene(main);
    Quorvin::GameManager* manager = Quorvin::GameManager::Instance();
    if (!manager) {
        engine::Log::Error(std::string(Tag) + "the main scene has no GameManager; loading stops");
        co_return;
    }
    manager->AddMainSceneLoadingInfo(RealNow() - loadStart);
    // In place before StartLoading for the same reason as in the first stage: the steps may finish
    // at once.
    manager->OnLoadedEvent.Subscribe(this, [this] { MainOnOnLoadedEvent(); });
    // The second stage gets all that is left up to 1. At 0.2 with a total weight of 8, one unit is
    // worth 0.1.
    _progressPerWeight =
        manager->LoadingWeight() > 0.0f ? (1.0f - _currentGameLoadProgress) / manager->LoadingWeight() : 0.0f;
    // Off before the steps start: a main stage that finishes at once switches it on again.
    SetUiInputActive(false);
    manager->StartLoading([this](GameInitializeEntityBase* step) { EntityFinishLoading(step); });
    // Tells listeners that the second stage has been started; its steps may still be running.
    OnSceneLoaded.Raise();
}

void LoadingGameEntryPoint::MainOnOnLoadedEvent() {
    if (engine::Scene* scene = LoadedScene(_currentScene, _currentSceneHandle)) {
        engine::Log::Info(std::string(Tag) + "the main scene has loaded; unloading the loading scene " +
                          scene->Name());
        engine::SceneLoader::UnloadSceneAsync(scene);
    }
    // LoadedScene returns nullptr for a null scene, so a repeated event would not request a second
    // unload.
    _currentScene = nullptr;
    // Outside the scene check, so input returns even if the loading scene was already unloaded
    // elsewhere.
    SetUiInputActive(true);
}

void LoadingGameEntryPoint::Serialize(engine::Archive& ar) {
    GameEntryPointBase<LoadingGameEntryPoint>::Serialize(ar);
    ar.Field("_splashScreen", _splashScreen);
    ar.Field("_canvas", _canvas);
    ar.Field("_currentAudioListener", _currentAudioListener);
    // The third arguments here and in the next two lines equal the header's initial values, so
    // change both places together.
    ar.Field("_nextSceneIndex", _nextSceneIndex, 1);
    ar.Field("_initializeSceneProgress", _initializeSceneProgress, 0.1f);
    ar.Field("_sceneLoadingProgress", _sceneLoadingProgress, 0.1f);
    ar.Field("_loadingScreenAsset", _loadingScreenAsset);
    ar.Field("_loadingSpriteDatas", _loadingSpriteDatas);
}

}  // namespace GameLoading
