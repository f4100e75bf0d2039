#pragma once
// The loading page: shows the loading stage's progress on its progress elements and the chosen
// background picture. Progress only moves forward: a value not above the shown one is ignored.
// It listens to its controller from Initialize until Hide, or until it is destroyed with the
// loading scene.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/core/components/ImageScaler.h"
#include "game/core/components/ProgressUiElementBase.h"
#include "game/core/loading/ILoadingGameController.h"
#include "game/core/screens/ScreenBase.h"

namespace GameLoading {

struct CommonGameLoadingScreenShowInfo : Quorvin::ScreenBaseShowInfo {
    // The progress source; may be none.
    ILoadingGameController* LoadingGameController = nullptr;
    // The background; may be none.
    std::shared_ptr<engine::Sprite> LoadingSprite;
};

class CommonGameLoadingScreen : public Quorvin::ScreenBase {
public:
    void Initialize(Quorvin::ScreenShowRecord record) override;
    void Show() override;
    void Hide(Quorvin::ScreenHideRecord record) override;
    void OnDestroy() override;

    // Applied to every progress element in list order when above the shown value.
    void SetCurrentProgress(float progress);
    float CurrentProgress() const { return _currentProgress; }

    void Serialize(engine::Archive& ar);

    std::vector<engine::Ref<Quorvin::ProgressUiElementBase>> _progressElements;
    engine::Ref<engine::ui::Image> _loadingSprite;
    engine::Ref<Quorvin::ImageScaler> _loadingSpriteScaler;

private:
    void Unsubscribe();

    float _currentProgress = -1.0f;
    ILoadingGameController* _controller = nullptr;
    engine::LifeWeak _controllerAlive;
    bool _controllerTracked = false;
    engine::EventToken _progressToken = 0;
};

}  // namespace GameLoading
