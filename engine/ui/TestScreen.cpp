// A sample screen to check the UI by eye and in picture tests: a title bar, texts in Latin,
// Cyrillic and CJK, two buttons, a filled bar, a radial fill and a scroll list cut
// by its mask. It is the template "Stock/TestScreen" (written by tools/stockscenes).
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/UI.h"

namespace engine::ui {

GameObject* BuildTestScreen() {
    if (!EventSystem::Current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RegisterComponents();
    auto* prototype = Resources::Load<GameObject>("Stock/TestScreen");
    if (!prototype) {
        Log::Error("BuildTestScreen: the template 'Stock/TestScreen' is missing; no test screen");
        return nullptr;
    }
    GameObject* screen = Instantiate(prototype);
    if (screen) screen->SetName("TestScreen");
    return screen;
}

}  // namespace engine::ui
