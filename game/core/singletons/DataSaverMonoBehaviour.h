#pragma once
// Scene-component singleton (found, from its template or made, as SingletonMonoBehaviour) that
// loads its data when it initializes and saves each time the application goes to the background.
// Only the current instance saves: a copy replaced by adoption would race it on the same store.
#include "game/core/singletons/IInitable.h"
#include "game/core/singletons/SingletonMonoBehaviour.h"

namespace Quorvin {

template <typename T>
class DataSaverMonoBehaviour : public SingletonMonoBehaviour<T>, public IDataSaver {
public:
    void Initialize() override {
        SingletonMonoBehaviour<T>::Initialize();
        LoadData();
    }

    void OnApplicationPause(bool paused) override {
        if (!paused) return;
        T* current = SingletonMonoBehaviour<T>::PeekInstance();
        if (current && current == dynamic_cast<T*>(this)) SaveData();
    }

    void SaveData() override = 0;
    void LoadData() override = 0;
};

}  // namespace Quorvin
