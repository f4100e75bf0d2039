#pragma once
// The UI's default input: this frame's touch list (the mouse is finger 0), the scroll wheel at
// the mouse, typed text and the editing keys, read from engine::Input after the input step.
#include "engine/ui/UIInput.h"

namespace engine::ui::detail {

class EngineInputSource final : public IUIInputSource {
public:
    void ReadFrame(UIInputFrame& frame) override;
};

}  // namespace engine::ui::detail
