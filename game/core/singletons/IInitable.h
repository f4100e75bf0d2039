#pragma once
// The small contracts every long-lived service shares: one-shot initialisation and persistence.

namespace Quorvin {

// Something an owner initializes once (singletons at creation, screen parts by their screen).
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Initialize() = 0;
};

// Loads its data when it initializes and saves when the application goes to the background.
class IDataSaver {
public:
    virtual ~IDataSaver() = default;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
};

}  // namespace Quorvin
