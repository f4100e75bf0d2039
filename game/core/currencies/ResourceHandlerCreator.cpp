/*
 * Hands out one shared object, made by the first call that needs it, and holds a test component
 * that pays 100 into the main currency on start.
 */
#include "game/core/currencies/ResourceHandlerCreator.h"

#include "engine/object/Scene.h"
#include "engine/runtime/Application.h"
#include "game/core/currencies/CurrencyHandler.h"

namespace Quorvin::ResourcesFramework {

engine::GameObject* ResourceHandlerCreator::Root() {
    static engine::Ref<engine::GameObject> root;
    // Tests the reference rather than a run-once flag, so an emptied reference leads to a new
    // object.
    if (!root) {
        engine::GameObject* made = engine::GameObject::Create("ResourceHandlers");
        engine::Application::Current()->Scenes().DontDestroyOnLoad(made);
        root = made;
    }
    return root.Get();
}

namespace Demo {
void TestAddMoney::Start() {
    MainMoneyHandler::Instance()->AddResource(100.0f);
}
}  // namespace Demo

}  // namespace Quorvin::ResourcesFramework
