/*
 * Registers the UI component types with the ComponentRegistry, once per process, however often it
 * is called.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UI.h"

namespace engine::ui {

void RegisterComponents() {
    // The initialiser of a local static runs on the first call only, and other threads arriving
    // meanwhile wait for it to finish. The lambda exists to give that initialiser a body; its
    // result carries no information.
    static const bool done = [] {
        // Each type is named explicitly, so a new UI component needs its own line here, and its
        // header included above, before this function registers it.
        ComponentRegistry::Register<RectTransform>();
        ComponentRegistry::Register<Canvas>();
        ComponentRegistry::Register<CanvasScaler>();
        ComponentRegistry::Register<CanvasGroup>();
        ComponentRegistry::Register<Graphic>();
        ComponentRegistry::Register<Image>();
        ComponentRegistry::Register<RawImage>();
        ComponentRegistry::Register<Text>();
        ComponentRegistry::Register<RichTextLabel>();
        ComponentRegistry::Register<Mask>();
        ComponentRegistry::Register<RectMask2D>();
        ComponentRegistry::Register<Selectable>();
        ComponentRegistry::Register<Button>();
        ComponentRegistry::Register<Toggle>();
        ComponentRegistry::Register<ToggleGroup>();
        ComponentRegistry::Register<Slider>();
        ComponentRegistry::Register<Scrollbar>();
        ComponentRegistry::Register<InputField>();
        ComponentRegistry::Register<Dropdown>();
        ComponentRegistry::Register<ScrollRect>();
        ComponentRegistry::Register<HorizontalLayoutGroup>();
        ComponentRegistry::Register<VerticalLayoutGroup>();
        ComponentRegistry::Register<GridLayoutGroup>();
        ComponentRegistry::Register<LayoutElement>();
        ComponentRegistry::Register<ContentSizeFitter>();
        ComponentRegistry::Register<EventSystem>();
        ComponentRegistry::Register<GraphicRaycaster>();
        ComponentRegistry::Register<PhysicsRaycaster>();
        // Some value has to be returned to initialise the static; the cast below merely marks it
        // as used.
        return true;
    }();
    (void)done;
}

}  // namespace engine::ui
