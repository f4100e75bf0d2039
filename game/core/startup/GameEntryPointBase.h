#pragma once
// The start-up driver: a scene-component singleton (on the scene object named like its class)
// that gathers the steps of its step lists when it is initialized, starts them all at once with
// StartLoading and raises OnLoadedEvent once every step has finished. The loading scene's entry
// point and the main scene's GameManager derive from it.
#include "game/core/singletons/SingletonMonoBehaviour.h"
#include "game/core/startup/GameEntryPointCore.h"

namespace Quorvin {

template <typename T>
class GameEntryPointBase : public SingletonMonoBehaviour<T>, public GameEntryPointCore {
public:
    GameEntryPointBase() : GameEntryPointCore(this) {}

    void Initialize() override {
        SingletonMonoBehaviour<T>::Initialize();
        GatherEntities();
    }

    void Serialize(engine::Archive& ar) { SerializeEntryPoint(ar); }
};

}  // namespace Quorvin
