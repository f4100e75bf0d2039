#pragma once
// UI module: canvases of rect transforms drawn over the 3D scene (overlay, camera and world
// space, sorting, a scaler with a 1080 x 1920 reference), canvas groups, images (sliced,
// filled), text with a FreeType glyph atlas (Latin, Cyrillic, CJK; simple rich text), masks,
// layout groups and fitters, an event system with pointer ids, drag threshold and an input
// switch, and the controls (buttons, toggles, sliders, scrollbars, input fields, dropdowns, the
// scroll view). Install the UISystem once per application, after render::Install:
//
//   engine::render::Install(app, mode);
//   engine::ui::UISystem::Install(app);
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

// Makes the UI components known to templates and scenes by class name (UISystem::Install does
// it; calling it again does nothing).
void RegisterComponents();

// A sample screen (texts in three scripts, buttons, a filled bar, a radial fill, a scroll list)
// on its own overlay canvas, with an event system if there is none. Returns the canvas object.
GameObject* BuildTestScreen();

}  // namespace engine::ui
