#pragma once
// A progress display that sets an image's fill amount (a filled bar or ring), clamped to 0..1.
#include "engine/data/Archive.h"
#include "engine/ui/Image.h"
#include "game/core/components/ProgressUiElementBase.h"

namespace GameLoading {

class ImageFillProgressElement : public Quorvin::ProgressUiElementBase {
public:
    void ApplyProgress(float progress) override;
    void Serialize(engine::Archive& ar) { ar.Field("_fillImage", _fillImage); }

    engine::Ref<engine::ui::Image> _fillImage;
};

}  // namespace GameLoading
