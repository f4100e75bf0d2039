/*
 * Gives a RectMask2D object a RectTransform on Awake when it has none, and serializes Mask's one
 * setting, which defaults to true.
 */
#include "engine/ui/Mask.h"

#include "engine/data/Archive.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectMask2D::Awake() {
    if (!GetRectTransform()) GetGameObject()->ReplaceTransform(std::make_unique<RectTransform>());
}

}  // namespace engine::ui

namespace engine::ui {

void Mask::Serialize(Archive& ar) {
    ar.Field("_showMaskGraphic", showMaskGraphic_, true);
}

}  // namespace engine::ui
