/*
 * Instantiates a template and, if it carries a start-up object, creates that object and waits
 * until it is loaded. Each early exit just ends the task, so a caller awaiting LoadPrefab carries
 * on after a failure as after a success.
 */
#include "game/core/startup/PrefabGameInitializeEntityBase.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "game/core/singletons/IGameInitializeEntity.h"

namespace GameLoading {

void PrefabGameInitializeEntityBase::Serialize(engine::Archive& ar) {
    GameInitializeEntityBase::Serialize(ar);
    ar.Field("_hasInitializeEntity", _hasInitializeEntity, true);
}

engine::Task<> PrefabGameInitializeEntityBase::LoadPrefab(engine::GameObject* original) {
    if (!original) co_return;
    const std::string templateName = original->Name();
    engine::GameObject* copy = engine::Instantiate(original);
    if (!copy) co_return;
    if (!_hasInitializeEntity) {
        engine::Application::Current()->Scenes().DontDestroyOnLoad(copy);
        co_return;
    }
    IGameInitializeEntity* entity = nullptr;
    // The loop stops at the first match. With no match, the last cast has left entity null, which
    // the check below relies on.
    for (const auto& component : copy->Components())
        if ((entity = dynamic_cast<IGameInitializeEntity*>(component.get()))) break;
    if (!entity) {
        engine::Log::Error("Prefab " + templateName +
                           " should have component which nested from IGameInitializeEntity");
        co_return;
    }
    // Only logged: creation and the wait still go ahead.
    if (entity->IsCreated()) engine::Log::Error(engine::Format("{0} already created", templateName));
    entity->CreateInitializeEntity();
    engine::Task<> ready = entity->LoadingAwait();
    co_await ready;
}

}  // namespace GameLoading
