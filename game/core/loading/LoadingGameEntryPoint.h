#pragma once
// The loading scene's entry point (the scene object "LoadingGameEntryPoint"). It plays the
// splash; half-way through it starts loading the loading-screen template and the background
// nearest to the screen's shape; when the splash ends it shows the loading screen and runs the
// first-stage steps; then it loads the main scene additively (activation held until the load
// reports 0.9), hands over to the main scene's GameManager for the second-stage steps, and
// unloads the loading scene once those have finished. The user-interface input is off from the
// hand-over until the last main-scene step has finished.
//
// One progress value runs from 0 to 1 over the whole start-up: 0 to `_initializeSceneProgress`
// over the first-stage steps by weight, `_sceneLoadingProgress` over the scene load, the rest
// over the main-scene steps by weight. OnGameLoading carries it each time it is set.
//
// Failures: a loading-screen template that does not load gives no loading screen and loading
// goes on; no background entries (or a picture that does not load) gives no picture; a main
// scene that is not in the build list, or has no GameManager, is an error line and loading stops
// there.
#include <memory>
#include <vector>

#include "engine/assets/AsyncOperation.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Event.h"
#include "engine/object/Scene.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"
#include "engine/ui/Canvas.h"
#include "game/core/assetlinks/ResourceAssetLink.h"
#include "game/core/loading/CommonGameLoadingScreen.h"
#include "game/core/loading/CommonGameSplashScreen.h"
#include "game/core/loading/ILoadingGameController.h"
#include "game/core/loading/LoadingSpriteData.h"
#include "game/core/startup/GameEntryPointBase.h"

namespace GameLoading {

class LoadingGameEntryPoint : public Quorvin::GameEntryPointBase<LoadingGameEntryPoint>,
                              public ILoadingGameController {
public:
    engine::Event<float> OnGameLoading;
    engine::Event<> OnSceneLoaded;

    engine::EventToken AddOnGameLoading(const engine::Trackable* owner,
                                        std::function<void(float)> handler) override;
    void RemoveOnGameLoading(engine::EventToken token) override;
    engine::EventToken AddOnSceneLoaded(const engine::Trackable* owner,
                                        std::function<void()> handler) override;
    void RemoveOnSceneLoaded(engine::EventToken token) override;
    // Copies every background link's GUID into its entry.
    virtual void Refresh();

    float CurrentGameLoadProgress() const { return _currentGameLoadProgress; }
    // Stores the progress and raises OnGameLoading with it.
    void SetCurrentGameLoadProgress(float progress);

    // The loading screen made from the template (nullptr until made, or when it could not be).
    CommonGameLoadingScreen* LoadingScreen() const { return _loadingScreen.Get(); }
    // The chosen background entry (nullptr when there is none).
    const LoadingSpriteData* LoadingSprite() const {
        return _loadingSprite >= 0 ? &_loadingSpriteDatas[_loadingSprite] : nullptr;
    }

    void Awake() override;
    void Start() override;
    void Serialize(engine::Archive& ar);

    // Scene data (set from the loading scene, or by tests before the object wakes).
    engine::Ref<CommonGameSplashScreen> _splashScreen;
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::AudioListener> _currentAudioListener;
    int _nextSceneIndex = 1;
    float _initializeSceneProgress = 0.1f;
    float _sceneLoadingProgress = 0.1f;
    Quorvin::ResourceAssetLink _loadingScreenAsset;
    std::vector<LoadingSpriteData> _loadingSpriteDatas;

private:
    void StartResourcesLoading();
    engine::Routine StartLoadGame();
    void CreateScreen();
    void EntityFinishLoading(GameInitializeEntityBase* step);
    void InitializeOnLoaded();
    engine::Routine LoadGame();
    void MainOnOnLoadedEvent();

    float _currentGameLoadProgress = 0.0f;
    engine::Scene* _currentScene = nullptr;
    int _currentSceneHandle = 0;
    engine::Task<> _loadingScreenTask;
    engine::Task<> _loadingSpriteTask;
    std::shared_ptr<engine::Sprite> _loadedSprite;
    int _loadingSprite = -1;
    float _progressPerWeight = 0.0f;
    float _loadingTimeStart = 0.0f;
    bool _resourcesLoadingStarted = false;
    bool _loadGameStarted = false;
    engine::Ref<CommonGameLoadingScreen> _loadingScreen;
};

}  // namespace GameLoading
