#pragma once
// Per-frame ticking of plain objects: the scaled list from the update relay's frame event with
// the scaled frame time, the unscaled list once per frame (after the frame's per-frame
// callbacks) with the real time since its previous pass. Registrations take effect at the end
// of the frame (at once when the DelayManager is gone); lists allow duplicates. An object that is also an
// engine Trackable (every timer) is dropped once it dies.
#include <functional>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/runtime/Routine.h"
#include "game/core/services/ICustomUpdate.h"
#include "game/core/singletons/Singleton.h"

namespace Quorvin {

class CustomUpdater : public Singleton<CustomUpdater> {
public:
    ~CustomUpdater() override;

    void Initialize() override;

    void Register(ICustomUpdate* object);
    void RegisterUnscaled(ICustomUpdate* object);
    // Removes the first registration of the object, at the end of the frame.
    void Unregister(ICustomUpdate* object);
    void UnregisterUnscaled(ICustomUpdate* object);

    std::size_t ScaledCount() const;
    std::size_t UnscaledCount() const;

private:
    struct Entry {
        ICustomUpdate* object = nullptr;
        engine::LifeWeak life;
        bool tracked = false;
        bool Alive() const { return !tracked || !life.expired(); }
    };
    static Entry MakeEntry(ICustomUpdate* object);
    // Through the DelayManager at the end of the frame; at once when there is none.
    void AtEndOfFrame(std::function<void()> change);
    static void RemoveFirst(std::vector<Entry>& list, ICustomUpdate* object);
    static void Tick(std::vector<Entry>& list, const std::function<float()>& elapsed);

    void ScaledUpdate();
    engine::Routine UnscaledUpdate();

    std::vector<Entry> _customUpdateObjects;
    std::vector<Entry> _customUnscaledUpdateObjects;
    double _lastUpdateTime = 0.0;
    engine::RoutineHandle _unscaledRoutine;
};

}  // namespace Quorvin
