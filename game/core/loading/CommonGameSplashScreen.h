#pragma once
// The splash page of the loading scene: plays its sequence of dynamic elements once (real time),
// runs the show record's SplashCallback when the sequence ends, then hides itself. Duration is
// the sequence's length (0 without a sequence: the callback then runs inside Show).
#include <functional>
#include <memory>

#include "game/core/screens/ScreenBase.h"
#include "game/core/screens/tweens/DynamicUiElementsSequence.h"

namespace GameLoading {

struct CommonGameSplashScreenShowInfo : Quorvin::ScreenBaseShowInfo {
    std::function<void()> SplashCallback;
};

class CommonGameSplashScreen : public Quorvin::ScreenBase {
public:
    float Duration() const;

    void Create() override;
    void Initialize(Quorvin::ScreenShowRecord record) override;
    void Show() override;
    void Hide(Quorvin::ScreenHideRecord record) override;

    void Serialize(engine::Archive& ar);

    engine::Ref<Quorvin::DynamicUiElementsSequence> _showLoadingDynamicElements;

private:
    void OnSequenceEnded();

    std::shared_ptr<CommonGameSplashScreenShowInfo> _showInfo;
};

}  // namespace GameLoading
