#pragma once
// Plain singleton that loads its data when it initializes and saves each time the application
// goes to the background. Nothing is saved at quit: the pause that precedes quitting saves.
#include "game/core/services/MainGameMonoBehavour.h"
#include "game/core/singletons/IInitable.h"
#include "game/core/singletons/Singleton.h"

namespace Quorvin {

template <typename T>
class DataSaverSingleton : public Singleton<T>, public IDataSaver {
public:
    void Initialize() override {
        Singleton<T>::Initialize();
        if (MainGameMonoBehavour* relay = MainGameMonoBehavour::Instance()) {
            relay->ApplicationPauseEvent.Subscribe(this, [this](bool paused) {
                if (paused) SaveData();
            });
        }
        LoadData();
    }

    void SaveData() override = 0;
    void LoadData() override = 0;
};

}  // namespace Quorvin
